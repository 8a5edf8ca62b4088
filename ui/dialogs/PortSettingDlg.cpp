#include "ui/dialogs/PortSettingDlg.h"

#include "port/PortAccess.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/PortChoices.h"
#include "ui/platform/DialogFonts.h"

namespace {

DialogTemplate PortSettingTemplate(std::span<const PortChoice> choices) {
  DialogTemplate t;
  t.id = CPortSettingDlg::kTemplateId;
  t.title = std::string(DialogText().portSettingTitle);
  t.fontName = kProportionalGothicFace;
  t.pointSize = 9;
  t.width = 167;
  t.height = 109;
  t.style = DialogStyle::SystemMenu | DialogStyle::CenterOnOwner;
  bool first = true;
  for (const PortChoice& choice : choices) {
    t.controls.push_back({choice.buttonId, ControlKind::RadioButton,
                          PortChoiceText(choice.name, choice.base), choice.x, choice.y,
                          choice.width, 10, first ? ControlStyle::GroupStart : ControlStyle::None});
    first = false;
  }
  t.controls.push_back({CPortSettingDlg::kSetButtonId, ControlKind::DefPushButton,
                        std::string(DialogText().setButton), 62, 88, 34, 14, ControlStyle::None});
  return t;
}

}  // namespace

CPortSettingDlg::CPortSettingDlg(std::span<const PortEntry> ports)
    : Dialog(PortSettingTemplate(PortChoicesAt(ports))), choices_(PortChoicesAt(ports)) {
  OnClicked(kSetButtonId, [this] { OnSet(); });
}

bool CPortSettingDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  for (const PortChoice& choice : choices_)
    if (Button* button = ButtonItem(choice.buttonId)) button->SetCheck(Button::kUnchecked);
  if (port_ == nullptr) return true;
  if (const std::optional<PortChoice> current = PortChoiceFor(port_->Current().base, choices_))
    if (Button* button = ButtonItem(current->buttonId)) button->SetCheck(Button::kChecked);
  return true;
}

void CPortSettingDlg::OnSet() {
  for (const PortChoice& choice : choices_) {
    const Button* button = ButtonItem(choice.buttonId);
    if (button && button->GetCheck() == Button::kChecked) {
      EndDialog(choice.base);
      return;
    }
  }
}
