// Each control's texts measured in the control's own font (GetTextExtentPoint32W) against the
// rectangle its template gives, as the dialog manager maps it (MapDialogRect), less the room
// the system's drawing keeps for frames, the check mark and the drop-down button.
#include "ui/testing/TextFit.h"

#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <string_view>

#include "ui/platform/Dialog.h"
#include "ui/win32/Win32DialogLookup.h"
#include "ui/win32/Win32Text.h"

namespace {
// Text that runs right up to a frame line reads as cut: keep this much clear on each side.
constexpr int kClearance = 1;
// A push button draws its label inside its 2-pixel edge and the focus rectangle within it.
constexpr int kButtonInset = 3;
// The gap between a check mark or radio circle and its label.
constexpr int kCheckGap = 4;

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return Narrow(text);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// The label as drawn: an ampersand marks the mnemonic and is not shown ("&&" shows one).
std::wstring Shown(const std::string& text) {
  const std::wstring wide = Widen(text);
  std::wstring shown;
  for (size_t i = 0; i < wide.size(); ++i) {
    if (wide[i] == L'&' && i + 1 < wide.size()) ++i;
    shown += wide[i];
  }
  return shown;
}

struct Checker {
  std::vector<std::string> cut;

  void Need(const std::string& what, const std::string& text, int needs, int has) {
    if (needs <= has) return;
    cut.push_back(what + " \"" + text + "\": needs " + std::to_string(needs) + " px, has " +
                  std::to_string(has) + " px");
  }

  // Measures in the control's font.
  struct Font {
    explicit Font(HWND control) : window(control), dc(GetDC(control)) {
      HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
      if (font) old = SelectObject(dc, font);
      GetTextMetricsW(dc, &metrics);
    }
    ~Font() {
      if (old) SelectObject(dc, old);
      ReleaseDC(window, dc);
    }
    int Width(const std::string& text) const {
      const std::wstring shown = Shown(text);
      SIZE size{};
      GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
      return size.cx;
    }
    int LineHeight() const { return metrics.tmHeight; }
    HWND window;
    HDC dc;
    HGDIOBJ old = nullptr;
    TEXTMETRICW metrics{};
  };

  // Every line across, and all lines together down.
  void Lines(const std::string& what, const std::vector<std::string>& lines, const Font& font,
             int width, int height) {
    std::string joined;
    for (const std::string& line : lines) {
      Need(what, line, font.Width(line), width);
      joined += (joined.empty() ? "" : "|") + line;
    }
    Need(what + " (height)", joined, static_cast<int>(lines.size()) * font.LineHeight(), height);
  }

  void PushButton(HWND button, const ControlTemplate& item, SIZE size) {
    const Font font(button);
    const std::string label = TextOf(button);
    const std::wstring shown = Shown(label);
    // A label of more lines is broken by the system as it draws it: across the button inside
    // its frame line, at spaces and between Japanese characters.
    RECT wrapped{0, 0, size.cx - 2, 0};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(button, GWL_STYLE));
    const UINT format = DT_CALCRECT | DT_CENTER | DT_NOPREFIX |
                        ((style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(font.dc, shown.c_str(), static_cast<int>(shown.size()), &wrapped, format);
    const int lines = std::max(1, static_cast<int>(wrapped.bottom / font.LineHeight()));
    const int allowed = (item.style & ControlStyle::TwoLineLabel) ? 2 : 1;
    if (lines > allowed) {
      cut.push_back("button \"" + item.text + "\": " + std::to_string(lines) + " lines, room for " +
                    std::to_string(allowed));
    }
    const int inset = kButtonInset + kClearance;
    Need("button", label, wrapped.right, size.cx - 2 * inset);
    Need("button (height)", label, wrapped.bottom, size.cy - 2 * inset);
  }

  void CheckButton(HWND button, SIZE size) {
    const Font font(button);
    const int mark = GetSystemMetrics(SM_CXMENUCHECK);
    Lines("check label", {TextOf(button)}, font, size.cx - mark - kCheckGap, size.cy);
  }

  void Label(HWND label, SIZE size) {
    const std::string text = TextOf(label);
    if (text.empty()) return;
    Lines("label", SplitLines(text), Font(label), size.cx, size.cy);
  }

  void GroupBox(HWND box, SIZE size) {
    const Font font(box);
    // The title starts one average character in from the frame's corner, and stops short of
    // the right-hand corner by as much.
    const int left = font.metrics.tmAveCharWidth;
    const std::string title = TextOf(box);
    Need("group title", title, left + font.Width(title), size.cx - left);
  }

  void ComboBox(HWND combo, SIZE size) {
    const Font font(combo);
    const int field = size.cx - GetSystemMetrics(SM_CXVSCROLL) - 2 * GetSystemMetrics(SM_CXEDGE);
    const auto count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
      if (length < 0) continue;
      std::wstring text(static_cast<size_t>(length) + 1, L'\0');
      SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i),
                   reinterpret_cast<LPARAM>(text.data()));
      text.resize(static_cast<size_t>(length));
      const std::string item = Narrow(text);
      Need("list item", item, font.Width(item), field - kClearance);
    }
  }

  void Edit(HWND edit) {
    const Font font(edit);
    RECT client{};
    GetClientRect(edit, &client);
    const auto margins = static_cast<DWORD>(SendMessageW(edit, EM_GETMARGINS, 0, 0));
    const int room = client.right - LOWORD(margins) - HIWORD(margins);
    const std::string text = TextOf(edit);
    Need("text box", text, font.Width(text), room - 2 * kClearance);
  }

  void TextView(HWND view) {
    // Views never wrap: a line shows whole when its end lies inside the client area.
    RECT client{};
    GetClientRect(view, &client);
    const auto lines = SendMessageW(view, EM_GETLINECOUNT, 0, 0);
    for (LRESULT line = 0; line < lines; ++line) {
      const auto start = SendMessageW(view, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
      const auto length = SendMessageW(view, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
      if (start < 0 || length <= 0) continue;
      POINTL first{}, end{};
      SendMessageW(view, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&first), start);
      SendMessageW(view, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), start + length);
      TEXTRANGEW range{};
      std::wstring text(static_cast<size_t>(length) + 1, L'\0');
      range.chrg = {static_cast<LONG>(start), static_cast<LONG>(start + length)};
      range.lpstrText = text.data();
      SendMessageW(view, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
      text.resize(static_cast<size_t>(length));
      // A line that reaches the end of the text has no break after it to measure at.
      if (end.x <= first.x) continue;
      Need("view line", Narrow(text), end.x - first.x, client.right - first.x);
    }
  }
};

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

// Where a child lies in its dialog's client area.
RECT ChildRect(HWND dialog, HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}
}  // namespace

std::vector<std::string> CutTexts(const Dialog& dialog) {
  HWND window = WindowOfDialog(dialog);
  if (!window) return {"no window"};
  const DialogTemplate& dialogTemplate = dialog.Template();
  std::vector<HWND> children;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  // Find each control's window by where the template puts it: frames may be lowered behind
  // the other controls, so the z-order need not be the template's.
  std::vector<HWND> controls;
  std::vector<RECT> rects;
  for (const ControlTemplate& item : dialogTemplate.controls) {
    RECT r{item.x, item.y, item.x + item.width, item.y + item.height};
    MapDialogRect(window, &r);
    HWND found = nullptr;
    for (HWND child : children) {
      const RECT at = ChildRect(window, child);
      if (at.left == r.left && at.top == r.top && IsOfKind(child, item.kind) &&
          std::find(controls.begin(), controls.end(), child) == controls.end()) {
        found = child;
        break;
      }
    }
    if (!found) return {"no window for the control \"" + item.text + "\""};
    controls.push_back(found);
    rects.push_back(r);
  }
  Checker checker;
  for (size_t i = 0; i < controls.size(); ++i) {
    const ControlTemplate& item = dialogTemplate.controls[i];
    const SIZE size{rects[i].right - rects[i].left, rects[i].bottom - rects[i].top};
    HWND control = controls[i];
    switch (item.kind) {
      case ControlKind::PushButton:
      case ControlKind::DefPushButton:
        checker.PushButton(control, item, size);
        break;
      case ControlKind::RadioButton:
      case ControlKind::CheckBox:
        checker.CheckButton(control, size);
        break;
      case ControlKind::Label:
        checker.Label(control, size);
        break;
      case ControlKind::GroupBox:
        checker.GroupBox(control, size);
        break;
      case ControlKind::DropList:
        checker.ComboBox(control, size);
        break;
      case ControlKind::Edit:
      case ControlKind::UpperCaseEdit:
        checker.Edit(control);
        break;
      case ControlKind::RichEdit:
        checker.TextView(control);
        break;
      case ControlKind::ProgressBar:
      case ControlKind::Icon:
        break;
    }
  }
  return checker.cut;
}
