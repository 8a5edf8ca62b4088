#include "ui/dialogs/PortSettingDlg.h"

#include <utility>

#include "port/PortAccess.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/PortChoices.h"
#include "ui/platform/DialogFonts.h"

namespace {

// Where the adapters' buttons begin, below the last port's, and how wide they are.
constexpr int kAdaptersTop = 86;
constexpr int kAdapterWidth = 113;

DialogTemplate PortSettingTemplate(std::span<const PortChoice> choices,
                                   std::span<const std::string> adapters) {
  const int adaptersHeight = static_cast<int>(adapters.size()) * kAdapterRowHeight;
  DialogTemplate t;
  t.id = CPortSettingDlg::kTemplateId;
  t.title = std::string(DialogText().portSettingTitle);
  t.fontName = kProportionalGothicFace;
  t.pointSize = 9;
  t.width = 167;
  t.height = 109 + adaptersHeight;
  t.style = DialogStyle::SystemMenu | DialogStyle::CenterOnOwner;
  bool first = true;
  for (const PortChoice& choice : choices) {
    t.controls.push_back({choice.buttonId, ControlKind::RadioButton,
                          PortChoiceText(choice.name, choice.base), choice.x, choice.y,
                          choice.width, 10, first ? ControlStyle::GroupStart : ControlStyle::None});
    first = false;
  }
  for (size_t i = 0; i < adapters.size(); ++i) {
    t.controls.push_back({kFirstAdapterButtonId + static_cast<int>(i), ControlKind::RadioButton,
                          adapters[i], 27, kAdaptersTop + static_cast<int>(i) * kAdapterRowHeight,
                          kAdapterWidth, 10, ControlStyle::None});
  }
  t.controls.push_back({CPortSettingDlg::kSetButtonId, ControlKind::DefPushButton,
                        std::string(DialogText().setButton), 62, 88 + adaptersHeight, 34, 14,
                        ControlStyle::None});
  return t;
}

}  // namespace

CPortSettingDlg::CPortSettingDlg(std::span<const PortEntry> ports,
                                 std::vector<std::string> adapters)
    : Dialog(PortSettingTemplate(PortChoicesAt(ports), adapters)),
      choices_(PortChoicesAt(ports)),
      adapters_(std::move(adapters)) {
  OnClicked(kSetButtonId, [this] { OnSet(); });
}

int CPortSettingDlg::AdapterButtonId(size_t index) {
  return kFirstAdapterButtonId + static_cast<int>(index);
}

bool CPortSettingDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  for (const PortChoice& choice : choices_)
    if (Button* button = ButtonItem(choice.buttonId)) button->SetCheck(Button::kUnchecked);
  for (size_t i = 0; i < adapters_.size(); ++i)
    if (Button* button = ButtonItem(AdapterButtonId(i))) button->SetCheck(Button::kUnchecked);
  if (port_ == nullptr) return true;
  const PortEntry& current = port_->Current();
  if (current.adapter) {
    for (size_t i = 0; i < adapters_.size(); ++i) {
      if (adapters_[i] != current.name) continue;
      if (Button* button = ButtonItem(AdapterButtonId(i))) button->SetCheck(Button::kChecked);
    }
    return true;
  }
  if (const std::optional<PortChoice> choice = PortChoiceFor(current.base, choices_))
    if (Button* button = ButtonItem(choice->buttonId)) button->SetCheck(Button::kChecked);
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
  for (size_t i = 0; i < adapters_.size(); ++i) {
    const Button* button = ButtonItem(AdapterButtonId(i));
    if (button && button->GetCheck() == Button::kChecked) {
      EndDialog(kFirstAdapterResult + static_cast<int>(i));
      return;
    }
  }
}
