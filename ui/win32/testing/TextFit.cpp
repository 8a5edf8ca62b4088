// Each control's texts measured by the backend's own rules (Win32TextFit) against the
// rectangle its template gives at the units the dialog shows with, as the dialog manager maps
// the template down: a dialog left unwidened, or a control left where it was, shows here.
#include "ui/testing/TextFit.h"

#include <windows.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "ui/platform/Dialog.h"
#include "ui/win32/Win32Controls.h"
#include "ui/win32/Win32DialogLookup.h"
#include "ui/win32/Win32Text.h"
#include "ui/win32/Win32TextFit.h"

namespace {
std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

bool IsOfKind(HWND window, ControlKind kind) {
  const std::wstring name = ClassOf(window);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  const DWORD buttonType = style & BS_TYPEMASK;
  auto isClass = [&](std::wstring_view wanted) {
    return _wcsicmp(name.c_str(), wanted.data()) == 0;
  };
  switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
      return isClass(L"Button") && (buttonType == BS_PUSHBUTTON || buttonType == BS_DEFPUSHBUTTON);
    case ControlKind::RadioButton:
      return isClass(L"Button") &&
             (buttonType == BS_AUTORADIOBUTTON || buttonType == BS_RADIOBUTTON);
    case ControlKind::CheckBox:
      return isClass(L"Button") && (buttonType == BS_AUTOCHECKBOX || buttonType == BS_CHECKBOX);
    case ControlKind::GroupBox:
      return isClass(L"Button") && buttonType == BS_GROUPBOX;
    case ControlKind::Label:
    case ControlKind::Icon:
      return isClass(L"Static");
    case ControlKind::Edit:
    case ControlKind::UpperCaseEdit:
      return isClass(L"Edit");
    case ControlKind::DropList:
      return isClass(L"ComboBox");
    case ControlKind::RichEdit:
      return name.find(L"RichEdit") != std::wstring::npos ||
             name.find(L"RICHEDIT") != std::wstring::npos;
    case ControlKind::ProgressBar:
      return isClass(L"msctls_progress32");
  }
  return false;
}
}  // namespace

std::vector<std::string> CutTexts(const Dialog& dialog) {
  HWND window = WindowOfDialog(dialog);
  if (!window) return {"no window"};
  const DialogTemplate& dialogTemplate = dialog.Template();
  // The dialog manager made the children in template order (nothing reorders them): each
  // control's window is the next child with its id.
  std::vector<HWND> controls;
  std::vector<RECT> rects;
  HWND child = GetWindow(window, GW_CHILD);
  for (const ControlTemplate& item : dialogTemplate.controls) {
    if (!child || GetDlgCtrlID(child) != item.id || !IsOfKind(child, item.kind)) {
      return {"no window for the control \"" + item.text + "\""};
    }
    controls.push_back(child);
    rects.push_back(ShownControlRect(window, item));
    child = GetWindow(child, GW_HWNDNEXT);
  }
  std::vector<std::string> cut;
  for (size_t i = 0; i < controls.size(); ++i) {
    const SIZE size{rects[i].right - rects[i].left, rects[i].bottom - rects[i].top};
    for (TextCut& found : CutTextsAt(controls[i], dialogTemplate.controls[i], size))
      cut.push_back(std::move(found.description));
  }
  return cut;
}

std::vector<std::string> ShownButtonLines(const Dialog& dialog, int id) {
  HWND button = GetDlgItem(WindowOfDialog(dialog), id);
  if (!button) return {"no button " + std::to_string(id)};
  HDC dc = GetDC(button);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(button, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  RECT client{};
  GetClientRect(button, &client);
  // As the system draws the label: inside the frame line, breaking where the width runs out.
  const int width = client.right - 2;
  const auto linesAt = [&](const std::wstring& text) {
    RECT wrapped{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &wrapped,
              DT_CALCRECT | DT_CENTER | DT_NOPREFIX | DT_WORDBREAK);
    return std::max(1, static_cast<int>(wrapped.bottom / metrics.tmHeight));
  };
  const auto widthOf = [&](const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
  std::vector<std::string> lines;
  const std::wstring shown = Widen(TextOf(button));
  size_t start = 0;
  while (start <= shown.size()) {
    size_t end = shown.find(L"\r\n", start);
    if (end == std::wstring::npos) end = shown.size();
    std::wstring part = shown.substr(start, end - start);
    // A given line the system breaks again: its pieces, as far as each fills the width.
    while (linesAt(part) > 1) {
      size_t fits = 1;
      while (fits < part.size() && widthOf(part.substr(0, fits + 1)) <= width) ++fits;
      lines.push_back(Narrow(part.substr(0, fits)));
      part.erase(0, fits);
    }
    lines.push_back(Narrow(part));
    start = end + 2;
  }
  SelectObject(dc, old);
  ReleaseDC(button, dc);
  return lines;
}
