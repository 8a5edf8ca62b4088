#include "ui/win32/Win32TextFit.h"

#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <string_view>

#include "ui/win32/Win32Controls.h"
#include "ui/win32/Win32Text.h"

namespace {
// The units across a widened dialog shows with, in pixels per four units.
const wchar_t kCharWidthProperty[] = L"tesvo.charwidth";
// Text that runs right up to a frame line reads as cut: keep this much clear on each side.
constexpr int kClearance = 1;
// A push button draws its label inside its 2-pixel edge and the focus rectangle within it.
constexpr int kButtonInset = 3;
// The gap between a check mark or radio circle and its label.
constexpr int kCheckGap = 4;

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
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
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

struct Checker {
  std::vector<TextCut> cut;

  void Need(const std::string& what, const std::string& text, int needs, int has,
            bool widerHelps = true) {
    if (needs <= has) return;
    cut.push_back({what + " \"" + text + "\": needs " + std::to_string(needs) + " px, has " +
                       std::to_string(has) + " px",
                   widerHelps});
  }

  // Every line across, and all lines together down.
  void Lines(const std::string& what, const std::vector<std::string>& lines, const Font& font,
             int width, int height) {
    std::string joined;
    for (const std::string& line : lines) {
      Need(what, line, font.Width(line), width);
      joined += (joined.empty() ? "" : "|") + line;
    }
    Need(what + " (height)", joined, static_cast<int>(lines.size()) * font.LineHeight(), height,
         false);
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
      cut.push_back({"button \"" + item.text + "\": " + std::to_string(lines) +
                         " lines, room for " + std::to_string(allowed),
                     true});
    }
    const int inset = kButtonInset + kClearance;
    Need("button", label, wrapped.right, ButtonLabelWidth(size.cx));
    Need("button (height)", label, wrapped.bottom, size.cy - 2 * inset, false);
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

  void Edit(HWND edit, SIZE size) {
    const Font font(edit);
    RECT outer{}, client{};
    GetWindowRect(edit, &outer);
    GetClientRect(edit, &client);
    const int frames = (outer.right - outer.left) - client.right;
    const auto margins = static_cast<DWORD>(SendMessageW(edit, EM_GETMARGINS, 0, 0));
    const int room = size.cx - frames - LOWORD(margins) - HIWORD(margins);
    const std::string text = TextOf(edit);
    Need("text box", text, font.Width(text), room - 2 * kClearance);
  }

  void TextView(HWND view) {
    // Views never wrap: a line shows whole when its end lies inside the client area. That is
    // the view as it is, whatever size is asked about.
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
      Need("view line", Narrow(text), end.x - first.x, client.right - first.x, false);
    }
  }
};

// The units the dialog manager maps the template with: four units across, eight down.
DialogBaseUnits TemplateBaseUnits(HWND dialog) {
  RECT units{0, 0, 4, 8};
  MapDialogRect(dialog, &units);
  return {.charWidth = units.right, .charHeight = units.bottom};
}

RECT RectAt(HWND dialog, const ControlTemplate& item, DialogBaseUnits across) {
  RECT r{item.x, item.y, item.x + item.width, item.y + item.height};
  MapDialogRect(dialog, &r);
  const PixelRect wide = DialogRectToPixels(item.x, item.y, item.width, item.height, across);
  r.left = wide.x;
  r.right = wide.x + wide.width;
  return r;
}

SIZE SizeOf(const RECT& r) {
  return {r.right - r.left, r.bottom - r.top};
}
}  // namespace

std::vector<TextCut> CutTextsAt(HWND control, const ControlTemplate& item, SIZE size) {
  Checker checker;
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
      checker.Edit(control, size);
      break;
    case ControlKind::RichEdit:
      checker.TextView(control);
      break;
    case ControlKind::ProgressBar:
    case ControlKind::Icon:
      break;
  }
  return checker.cut;
}

int ButtonLabelWidth(int buttonWidth) {
  return buttonWidth - 2 * (kButtonInset + kClearance);
}

DialogBaseUnits ShownBaseUnits(HWND dialog) {
  DialogBaseUnits units = TemplateBaseUnits(dialog);
  if (const auto widened = reinterpret_cast<INT_PTR>(GetPropW(dialog, kCharWidthProperty)))
    units.charWidth = static_cast<int>(widened);
  return units;
}

RECT ShownControlRect(HWND dialog, const ControlTemplate& item) {
  return RectAt(dialog, item, ShownBaseUnits(dialog));
}

void WidenForWholeTexts(HWND dialog, const DialogTemplate& dialogTemplate,
                        const std::vector<HWND>& windows) {
  const DialogBaseUnits base = TemplateBaseUnits(dialog);
  const auto fits = [&](DialogBaseUnits candidate) {
    for (size_t i = 0; i < windows.size(); ++i) {
      const ControlTemplate& item = dialogTemplate.controls[i];
      // A view's lines are measured as the view stands, whatever the width, so they never
      // ask for a wider dialog; and a dump's thousand lines would cost more to measure than
      // the rest of the start-up.
      if (!windows[i] || item.kind == ControlKind::RichEdit) continue;
      const SIZE size = SizeOf(RectAt(dialog, item, candidate));
      for (const TextCut& cut : CutTextsAt(windows[i], item, size)) {
        if (cut.widerHelps) return false;
      }
    }
    return true;
  };
  const DialogBaseUnits wider = WidenedUntil(base, fits);
  if (wider.charWidth == base.charWidth) return;
  SetPropW(dialog, kCharWidthProperty, reinterpret_cast<HANDLE>(INT_PTR{wider.charWidth}));
  RECT frame{};
  GetWindowRect(dialog, &frame);
  const int grows = DialogUnitsToPixelsX(dialogTemplate.width, wider) -
                    DialogUnitsToPixelsX(dialogTemplate.width, base);
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left + grows, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ForgetWidening(HWND dialog) {
  RemovePropW(dialog, kCharWidthProperty);
}
