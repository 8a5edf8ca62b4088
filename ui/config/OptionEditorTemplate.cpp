#include "ui/config/OptionEditorTemplate.h"

#include "ui/platform/DialogFonts.h"

namespace {

constexpr int kLabelX[] = {7, 175};
constexpr int kListX[] = {73, 241};
constexpr int kRowHeight = 13;
constexpr int kOpenedListHeight = 100;  // the closed box and its opened list
constexpr int kDisplayWidth = 28, kDisplayHeight = 14;
constexpr int kButtonWidth = 50, kButtonHeight = 14;

}  // namespace

DialogTemplate BuildOptionEditorTemplate(const OptionEditorRow& editor) {
  DialogTemplate result;
  result.id = editor.templateId;
  const ConfigEditorTexts& texts = ConfigEditorText();
  result.title = std::string(texts.title);
  result.fontName = kProportionalGothicFace;
  result.pointSize = 9;
  result.width = editor.width;
  result.height = editor.height;
  result.style = DialogStyle::SystemMenu | DialogStyle::CenterOnOwner;

  for (const OptionRow& row : OptionRowsOf(editor)) {
    const int column = row.column == 0 ? 0 : 1;
    result.controls.push_back({kNoId, ControlKind::Label, row.label, kLabelX[column], row.y,
                               kListX[column] - kLabelX[column], kRowHeight,
                               ControlStyle::CenterVertical});
    result.controls.push_back({row.listId, ControlKind::DropList, "", kListX[column], row.y,
                               editor.listWidth, kOpenedListHeight, ControlStyle::VScroll});
  }
  for (const WordDisplay& display : editor.displays) {
    result.controls.push_back({kNoId, ControlKind::Label, std::string(texts.*display.label),
                               display.labelX, display.labelY, display.labelWidth,
                               display.labelHeight,
                               ControlStyle::RightText | ControlStyle::CenterVertical});
    result.controls.push_back({display.staticId, ControlKind::Label, "0000h", display.x, display.y,
                               kDisplayWidth, kDisplayHeight, ControlStyle::CenterVertical});
  }
  result.controls.push_back({kIdOk, ControlKind::DefPushButton, std::string(texts.setButton),
                             editor.buttonX, editor.buttonY, kButtonWidth, kButtonHeight,
                             ControlStyle::None});
  return result;
}
