#include "ui/main/OsccalEntryDlg.h"

#include <cstdio>

#include "image/FamilyTraits.h"
#include "image/ParseHex.h"
#include "ui/main/MainTexts.h"
#include "ui/platform/DialogFonts.h"
#include "ui/platform/Platform.h"

namespace {

DialogTemplate OsccalEntryTemplate(const std::string& reason) {
  DialogTemplate t;
  t.id = OsccalEntryDlg::kTemplateId;
  t.title = "OSCCAL";
  t.fontName = kGothicFace;
  t.pointSize = 10;
  t.width = 310;
  t.height = 132;
  t.style = DialogStyle::SystemMenu | DialogStyle::CenterOnOwner;
  t.controls = {
      {OsccalEntryDlg::kReasonId, ControlKind::Label, reason, 8, 7, 294, 76, ControlStyle::None},
      {kNoId, ControlKind::Label, "OSCCAL:", 8, 89, 44, 14,
       ControlStyle::RightText | ControlStyle::CenterVertical},
      {OsccalEntryDlg::kEntryId, ControlKind::UpperCaseEdit, "", 56, 89, 36, 14,
       ControlStyle::Border},
      {kNoId, ControlKind::Label, "H", 96, 89, 12, 14, ControlStyle::CenterVertical},
      {kIdOk, ControlKind::DefPushButton, std::string(MainText().putBackAndErase), 8, 111, 92, 14,
       ControlStyle::None},
      {OsccalEntryDlg::kEraseWithoutId, ControlKind::PushButton,
       std::string(MainText().eraseWithoutValue), 108, 111, 92, 14, ControlStyle::None},
      {kIdCancel, ControlKind::PushButton, std::string(MainText().cancel), 210, 111, 92, 14,
       ControlStyle::None},
  };
  return t;
}

// Four hexadecimal digits of a RETLW, as the upper-case entry shows them.
std::optional<uint16_t> ParseRetlw(const std::string& text) {
  if (text.size() != 4) return std::nullopt;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return std::nullopt;
  }
  const auto word = static_cast<uint16_t>(ParseHex(text));
  if (!IsRetlw(word)) return std::nullopt;
  return word;
}

}  // namespace

OsccalEntryDlg::OsccalEntryDlg(const std::string& reason, std::optional<uint16_t> suggestion)
    : Dialog(OsccalEntryTemplate(reason)) {
  if (suggestion && IsRetlw(*suggestion)) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(*suggestion));
    entryText_ = text;
  }
  BindText(kEntryId, &entryText_);
  OnClicked(kIdOk, [this] { OnPutBack(); });
  OnClicked(kEraseWithoutId, [this] {
    answer_ = {.erase = true, .osccal = std::nullopt};
    EndDialog(kEraseWithoutId);
  });
}

void OsccalEntryDlg::OnPutBack() {
  UpdateData(true);
  const std::optional<uint16_t> osccal = ParseRetlw(entryText_);
  if (!osccal) {
    ui::ShowMessageBox(std::string(MainText().osccalRefused));
    return;
  }
  answer_ = {.erase = true, .osccal = osccal};
  EndDialog(kIdOk);
}
