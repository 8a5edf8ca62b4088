#include "ui/config/ConfEtcDlg.h"

#include "ui/config/ConfigEditorTexts.h"
#include "ui/config/OptionEditorTemplate.h"
#include "ui/config/RawConfigEntry.h"
#include "ui/platform/DialogFonts.h"
#include "ui/platform/Platform.h"

namespace {

DialogTemplate ConfEtcTemplate() {
  DialogTemplate t;
  t.id = CConfEtcDlg::kTemplateId;
  const ConfigEditorTexts& texts = ConfigEditorText();
  t.title = std::string(texts.title);
  t.fontName = kGothicFace;
  t.pointSize = 10;
  t.width = 151;
  t.height = 89;
  t.style = DialogStyle::SystemMenu | DialogStyle::CenterOnOwner;
  t.controls = {
      {kNoId, ControlKind::Label, std::string(texts.binary), 19, 25, 39, 13,
       ControlStyle::RightText | ControlStyle::CenterVertical},
      {CConfEtcDlg::kEntryId, ControlKind::UpperCaseEdit, "", 62, 26, 36, 16, ControlStyle::Border},
      {1019, ControlKind::Label, "H", 107, 26, 21, 14, ControlStyle::CenterVertical},
      {kIdOk, ControlKind::DefPushButton, std::string(texts.setButton), 48, 58, 50, 14,
       ControlStyle::None},
  };
  return t;
}

}  // namespace

CConfEtcDlg::CConfEtcDlg() : Dialog(ConfEtcTemplate()) {
  BindText(kEntryId, &entryText_);
  OnClicked(kIdOk, [this] { OnSet(); });
}

void CConfEtcDlg::SetTarget(uint16_t& word) {
  target_ = &word;
  entryText_ = RawEntryText(word);
}

void CConfEtcDlg::OnSet() {
  UpdateData(true);
  const std::optional<uint16_t> value = ParseRawEntry(entryText_);
  if (!value) {
    ui::ShowMessageBox(std::string(ConfigEditorText().rawEntryRefused));
    return;
  }
  if (target_) *target_ = *value;
  EndDialog(kIdOk);
}
