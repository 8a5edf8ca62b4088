#include "ui/win32/Win32DialogTemplate.h"

#include <commctrl.h>

#include <cstring>
#include <string>

#include "ui/win32/Win32Text.h"

namespace {
// The predefined window classes of a template, named by their atoms.
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kComboBoxAtom = 0x0085;

struct KindStyle {
  ControlKind kind;
  WORD classAtom;            // 0: the class is named
  const wchar_t* className;  // when it has no atom
  DWORD style;
};

// Radio buttons take the tab stop at the start of their group (see BuildDialogTemplate).
constexpr KindStyle kKindStyles[] = {
    {.kind = ControlKind::PushButton,
     .classAtom = kButtonAtom,
     .className = nullptr,
     .style = BS_PUSHBUTTON | WS_TABSTOP},
    {.kind = ControlKind::DefPushButton,
     .classAtom = kButtonAtom,
     .className = nullptr,
     .style = BS_DEFPUSHBUTTON | WS_TABSTOP},
    {.kind = ControlKind::RadioButton,
     .classAtom = kButtonAtom,
     .className = nullptr,
     .style = BS_AUTORADIOBUTTON},
    {.kind = ControlKind::CheckBox,
     .classAtom = kButtonAtom,
     .className = nullptr,
     .style = BS_AUTOCHECKBOX | WS_TABSTOP},
    {.kind = ControlKind::GroupBox,
     .classAtom = kButtonAtom,
     .className = nullptr,
     .style = BS_GROUPBOX},
    {.kind = ControlKind::Label, .classAtom = kStaticAtom, .className = nullptr, .style = SS_LEFT},
    {.kind = ControlKind::Edit,
     .classAtom = kEditAtom,
     .className = nullptr,
     .style = ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP},
    {.kind = ControlKind::UpperCaseEdit,
     .classAtom = kEditAtom,
     .className = nullptr,
     .style = ES_LEFT | ES_AUTOHSCROLL | ES_UPPERCASE | WS_TABSTOP},
    {.kind = ControlKind::DropList,
     .classAtom = kComboBoxAtom,
     .className = nullptr,
     .style = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {.kind = ControlKind::RichEdit,
     .classAtom = 0,
     .className = L"RichEdit20W",
     .style = WS_TABSTOP},
    {.kind = ControlKind::ProgressBar, .classAtom = 0, .className = PROGRESS_CLASSW, .style = 0},
    {.kind = ControlKind::Icon, .classAtom = kStaticAtom, .className = nullptr, .style = SS_ICON},
};

constexpr uint32_t KindBit(ControlKind kind) {
  return 1u << static_cast<unsigned>(kind);
}
constexpr uint32_t kButtons = KindBit(ControlKind::PushButton) |
                              KindBit(ControlKind::DefPushButton) |
                              KindBit(ControlKind::RadioButton) | KindBit(ControlKind::CheckBox);
constexpr uint32_t kEdits = KindBit(ControlKind::Edit) | KindBit(ControlKind::UpperCaseEdit);
constexpr uint32_t kLabel = KindBit(ControlKind::Label);
constexpr uint32_t kRichEdit = KindBit(ControlKind::RichEdit);

// What a style bit of the layer means for the kinds it applies to.
struct BitStyle {
  uint32_t bit;
  uint32_t kinds;
  DWORD style;
};

constexpr BitStyle kBitStyles[] = {
    {.bit = ControlStyle::TwoLineLabel, .kinds = kButtons, .style = BS_MULTILINE},
    {.bit = ControlStyle::Multiline, .kinds = kRichEdit, .style = ES_MULTILINE | ES_AUTOVSCROLL},
    {.bit = ControlStyle::VScroll, .kinds = kRichEdit, .style = WS_VSCROLL},
    {.bit = ControlStyle::Border,
     .kinds = kEdits | kRichEdit | KindBit(ControlKind::ProgressBar),
     .style = WS_BORDER},
    {.bit = ControlStyle::Border, .kinds = kLabel, .style = SS_SUNKEN},
    {.bit = ControlStyle::ReadOnly, .kinds = kEdits | kRichEdit, .style = ES_READONLY},
    {.bit = ControlStyle::WantReturn, .kinds = kRichEdit, .style = ES_WANTRETURN},
    {.bit = ControlStyle::CenterVertical, .kinds = kLabel, .style = SS_CENTERIMAGE},
    {.bit = ControlStyle::CenterText, .kinds = kLabel, .style = SS_CENTER},
    {.bit = ControlStyle::RightText, .kinds = kLabel, .style = SS_RIGHT},
    {.bit = ControlStyle::Sorted, .kinds = KindBit(ControlKind::DropList), .style = CBS_SORT},
    {.bit = ControlStyle::Disabled, .kinds = ~0u, .style = WS_DISABLED},
};

// Every kind has its entry; an unknown value is built as a label.
const KindStyle& StyleOfKind(ControlKind kind) {
  for (const KindStyle& entry : kKindStyles) {
    if (entry.kind == kind) return entry;
  }
  return StyleOfKind(ControlKind::Label);
}

DWORD DialogWindowStyle(const DialogTemplate& dialogTemplate) {
  const uint32_t style = dialogTemplate.style;
  DWORD result = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_NOFAILCREATE;
  // Its height follows the user; WM_GETMINMAXINFO keeps the width.
  if (!dialogTemplate.stretchLines.empty()) result |= WS_THICKFRAME;
  if (style & DialogStyle::SystemMenu) result |= WS_SYSMENU;
  if (style & DialogStyle::MinimizeBox) result |= WS_MINIMIZEBOX;
  return result;
}

// Collects the words of a template; the dialog manager reads them as little-endian WORDs
// with each header starting on a DWORD.
class TemplateWriter {
 public:
  void Word(WORD value) { words_.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void Short(int value) { Word(static_cast<WORD>(static_cast<short>(value))); }
  void Text(const std::wstring& text) {
    for (wchar_t c : text) Word(static_cast<WORD>(c));
    Word(0);
  }
  void AlignToDword() {
    if (words_.size() % 2 != 0) Word(0);
  }
  std::vector<DWORD> Take() {
    AlignToDword();
    std::vector<DWORD> result(words_.size() / 2);
    std::memcpy(result.data(), words_.data(), words_.size() * sizeof(WORD));
    return result;
  }

 private:
  std::vector<WORD> words_;
};
}  // namespace

std::vector<int> RadioGroups(const DialogTemplate& dialogTemplate) {
  std::vector<int> groups;
  int group = -1;
  int nextGroup = 0;
  ControlKind previous = ControlKind::Label;
  for (const ControlTemplate& control : dialogTemplate.controls) {
    if (control.kind != ControlKind::RadioButton) {
      groups.push_back(-1);
    } else {
      if (previous != ControlKind::RadioButton || (control.style & ControlStyle::GroupStart)) {
        group = nextGroup++;
      }
      groups.push_back(group);
    }
    previous = control.kind;
  }
  return groups;
}

DWORD ControlWindowStyle(const ControlTemplate& control) {
  DWORD style = WS_CHILD | StyleOfKind(control.kind).style;
  if (!(control.style & ControlStyle::Hidden)) style |= WS_VISIBLE;
  for (const BitStyle& entry : kBitStyles) {
    if ((control.style & entry.bit) && (entry.kinds & KindBit(control.kind))) style |= entry.style;
  }
  return style;
}

std::vector<DWORD> BuildDialogTemplate(const DialogTemplate& dialogTemplate,
                                       const std::wstring& caption) {
  const std::vector<int> groups = RadioGroups(dialogTemplate);

  TemplateWriter out;
  out.Word(1);       // version of the extended template
  out.Word(0xFFFF);  // its signature
  out.Dword(0);      // help id
  out.Dword((dialogTemplate.style & DialogStyle::AppWindow) ? WS_EX_APPWINDOW : 0);
  out.Dword(DialogWindowStyle(dialogTemplate));
  out.Word(static_cast<WORD>(dialogTemplate.controls.size()));
  out.Short(0);
  out.Short(0);
  out.Short(dialogTemplate.width);
  out.Short(dialogTemplate.height);
  out.Word(0);  // no menu
  out.Word(0);  // the dialog manager's own window class
  out.Text(caption);
  out.Word(static_cast<WORD>(dialogTemplate.pointSize));
  out.Word(FW_NORMAL);
  out.Word(MAKEWORD(FALSE, DEFAULT_CHARSET));  // not italic; the face decides the character set
  out.Text(Widen(dialogTemplate.fontName));

  int previousGroup = -1;
  for (size_t index = 0; index < dialogTemplate.controls.size(); ++index) {
    const ControlTemplate* control = &dialogTemplate.controls[index];
    const int group = groups[index];
    DWORD style = ControlWindowStyle(*control);
    // The dialog manager's groups: a radio group starts at its first button and ends where
    // the next control carries the mark.
    if (group >= 0 ? group != previousGroup : previousGroup >= 0) style |= WS_GROUP;
    if (group >= 0 && group != previousGroup) style |= WS_TABSTOP;
    previousGroup = group;

    out.AlignToDword();
    out.Dword(0);  // help id
    out.Dword(0);  // extended style
    out.Dword(style);
    out.Short(control->x);
    out.Short(control->y);
    out.Short(control->width);
    out.Short(control->height);
    out.Dword(static_cast<DWORD>(control->id));  // kNoId is the dialog manager's IDC_STATIC
    const KindStyle& kind = StyleOfKind(control->kind);
    if (kind.classAtom != 0) {
      out.Word(0xFFFF);
      out.Word(kind.classAtom);
    } else {
      out.Text(kind.className);
    }
    const bool titled = control->kind != ControlKind::Icon &&
                        control->kind != ControlKind::ProgressBar &&
                        control->kind != ControlKind::DropList;
    out.Text(titled ? Widen(control->text) : std::wstring());
    out.Word(0);  // no creation data
  }
  return out.Take();
}
