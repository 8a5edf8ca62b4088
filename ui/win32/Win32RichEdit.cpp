#include "ui/win32/Win32RichEdit.h"

#include <commctrl.h>
#include <richedit.h>
#include <windowsx.h>

#include <algorithm>
#include <string_view>

#include "ui/win32/Win32Text.h"
#include "ui/win32/Win32WaitCursor.h"

namespace {

constexpr UINT_PTR kSubclassId = 0x7e5;
constexpr UINT kUtf16CodePage = 1200;

// The control stores a line break as one CR.
std::wstring ControlText(std::string_view text) {
  const std::wstring wide = Widen(text);
  std::wstring out;
  out.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    if (wide[i] == L'\r' && i + 1 < wide.size() && wide[i + 1] == L'\n') continue;
    out += wide[i] == L'\n' ? L'\r' : wide[i];
  }
  return out;
}

std::string WithCrLf(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size() + text.size() / 32);
  for (const wchar_t c : text) {
    out += c;
    if (c == L'\r') out += L'\n';
  }
  return Narrow(out);
}

bool IsHighSurrogate(WPARAM unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(WPARAM unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The layer's key codes: the named keys, letters and digits keep their own; every other key
// is one the layer has no code for.
int LayerKey(WPARAM virtualKey) {
  const int key = static_cast<int>(virtualKey);
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
  for (const int named :
       {VirtualKey::kBack, VirtualKey::kTab, VirtualKey::kReturn, VirtualKey::kShift,
        VirtualKey::kControl, VirtualKey::kAlt, VirtualKey::kEscape, VirtualKey::kPageUp,
        VirtualKey::kPageDown, VirtualKey::kEnd, VirtualKey::kHome, VirtualKey::kLeft,
        VirtualKey::kUp, VirtualKey::kRight, VirtualKey::kDown, VirtualKey::kDelete}) {
    if (key == named) return key;
  }
  return VirtualKey::kOther;
}

CHARFORMAT2W EmptyCharFormat() {
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  return format;
}

}  // namespace

bool LoadRichEditClass() {
  static const HMODULE library = LoadLibraryW(L"riched20.dll");
  return library != nullptr;
}

Win32RichEdit::Win32RichEdit(HWND edit) : edit_(edit) {
  // Dump lines must stay one line each: line numbers and positions follow the text layout.
  SendMessageW(edit_, EM_SETTARGETDEVICE, 0, 1);
  SendMessageW(edit_, EM_SETUNDOLIMIT, 0, 0);
  SetWindowSubclass(edit_, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

Win32RichEdit::~Win32RichEdit() {
  RemoveWindowSubclass(edit_, SubclassProc, kSubclassId);
}

bool Win32RichEdit::HasStyle(LONG_PTR style) const {
  return (GetWindowLongPtrW(edit_, GWL_STYLE) & style) != 0;
}

void Win32RichEdit::SetText(const std::string& text) {
  std::wstring value = ControlText(text);
  if (!HasStyle(ES_MULTILINE)) value.resize(std::min(value.size(), value.find(L'\r')));
  // The whole new text in the default colour: neither the old text's colours nor those of
  // the insertion point may carry over. Setting the format on the emptied control is cheap;
  // over a whole dump it costs as much as setting the text.
  SendMessageW(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  CHARFORMAT2W format = EmptyCharFormat();
  format.dwMask = CFM_COLOR;
  format.dwEffects = CFE_AUTOCOLOR;
  SendMessageW(edit_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  SETTEXTEX how{ST_DEFAULT, kUtf16CodePage};
  SendMessageW(edit_, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how),
               reinterpret_cast<LPARAM>(value.c_str()));
  SetSelection({0, 0});
}

std::string Win32RichEdit::Text() const {
  const int length = TextLength();
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GETTEXTEX how{};
  how.cb = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  how.flags = GT_DEFAULT;
  how.codepage = kUtf16CodePage;
  const LRESULT copied = SendMessageW(edit_, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&how),
                                      reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(std::clamp<LRESULT>(copied, 0, length)));
  return WithCrLf(text);
}

int Win32RichEdit::TextLength() const {
  GETTEXTLENGTHEX how{GTL_NUMCHARS | GTL_PRECISE, kUtf16CodePage};
  return static_cast<int>(
      SendMessageW(edit_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how), 0));
}

int Win32RichEdit::Clamp(int position) const {
  return std::clamp(position, 0, TextLength());
}

void Win32RichEdit::SetSelection(Range range) {
  // The control's own rules: {0, -1} selects everything, a negative start removes the
  // selection and keeps the caret, an end past the text stops at its end.
  CHARRANGE chosen{range.start, range.end};
  SendMessageW(edit_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&chosen));
}

RichEdit::Range Win32RichEdit::Selection() const {
  CHARRANGE selected{};
  SendMessageW(edit_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selected));
  // Selecting everything includes the control's closing paragraph mark, which is no
  // character of the text.
  return {Clamp(selected.cpMin), Clamp(selected.cpMax)};
}

std::string Win32RichEdit::SelectedText() const {
  CHARRANGE raw{};
  SendMessageW(edit_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&raw));
  std::wstring text(static_cast<size_t>(std::max(0L, raw.cpMax - raw.cpMin)) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(edit_, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
  const Range selected = Selection();
  text.resize(static_cast<size_t>(std::clamp<LRESULT>(copied, 0, selected.end - selected.start)));
  return Narrow(text);
}

std::string Win32RichEdit::TextRange(Range range) const {
  const int start = Clamp(range.start);
  const int end = range.end < 0 ? TextLength() : Clamp(range.end);
  if (end <= start) return {};
  std::wstring text(static_cast<size_t>(end - start) + 1, L'\0');
  TEXTRANGEW wanted{{start, end}, text.data()};
  const LRESULT copied = SendMessageW(edit_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&wanted));
  text.resize(static_cast<size_t>(std::clamp<LRESULT>(copied, 0, end - start)));
  return Narrow(text);
}

int Win32RichEdit::CharFromPoint(int x, int y) const {
  POINTL point{x, y};
  int at = Clamp(
      static_cast<int>(SendMessageW(edit_, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point))));
  // The control may give the caret position nearest the point, which for a point in the
  // right half of a character is the next one: the character is the one whose cell holds it.
  if (at > 0) {
    POINTL cell{}, before{};
    SendMessageW(edit_, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&cell), at);
    SendMessageW(edit_, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&before), at - 1);
    if (x < cell.x && before.y == cell.y && before.x <= x) --at;
  }
  return at;
}

int Win32RichEdit::LineFromChar(int position) const {
  const int at = position < 0 ? Selection().start : Clamp(position);
  return static_cast<int>(SendMessageW(edit_, EM_EXLINEFROMCHAR, 0, at));
}

int Win32RichEdit::LineLength(int line) const {
  if (line < 0) return 0;
  const LRESULT start = SendMessageW(edit_, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
  if (start < 0) return 0;
  return static_cast<int>(SendMessageW(edit_, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
}

int Win32RichEdit::LineCount() const {
  return static_cast<int>(SendMessageW(edit_, EM_GETLINECOUNT, 0, 0));
}

void Win32RichEdit::ReplaceSelection(const std::string& text) {
  const std::wstring value = ControlText(text);
  SendMessageW(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(value.c_str()));
}

RichEdit::Color Win32RichEdit::SelectionColor() const {
  CHARFORMAT2W format = EmptyCharFormat();
  SendMessageW(edit_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  const COLORREF color =
      (format.dwEffects & CFE_AUTOCOLOR) != 0 ? GetSysColor(COLOR_WINDOWTEXT) : format.crTextColor;
  return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

void Win32RichEdit::SetSelectionColor(Color color) {
  CHARFORMAT2W format = EmptyCharFormat();
  format.dwMask = CFM_COLOR;
  format.dwEffects = 0;  // no longer the automatic colour
  format.crTextColor = RGB(color.r, color.g, color.b);
  SendMessageW(edit_, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

void Win32RichEdit::SetAutoFontSwitching(bool on) {
  const LRESULT options = SendMessageW(edit_, EM_GETLANGOPTIONS, 0, 0);
  const LRESULT wanted = on ? (options | IMF_AUTOFONT) : (options & ~LRESULT{IMF_AUTOFONT});
  if (wanted != options) SendMessageW(edit_, EM_SETLANGOPTIONS, 0, wanted);
}

void Win32RichEdit::SetReadOnly(bool on) {
  SendMessageW(edit_, EM_SETREADONLY, on ? TRUE : FALSE, 0);
}

LRESULT CALLBACK Win32RichEdit::SubclassProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  auto* edit = reinterpret_cast<Win32RichEdit*>(self);
  // The control would put its I-beam back while a long operation pumps messages.
  if (message == WM_SETCURSOR && WaitCursorShown()) {
    SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
    return TRUE;
  }
  if (edit->handler_ == nullptr) return DefSubclassProc(window, message, wParam, lParam);
  return edit->Route(message, wParam, lParam);
}

LRESULT Win32RichEdit::Route(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  const auto standard = [&] { result = DefSubclassProc(edit_, message, wParam, lParam); };
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
      handler_->OnLButtonDown(*this, x, y, standard);
      return result;
    case WM_LBUTTONUP:
      handler_->OnLButtonUp(*this, x, y, standard);
      return result;
    case WM_LBUTTONDBLCLK:
      handler_->OnLButtonDblClk(*this, x, y, standard);
      return result;
    case WM_KEYDOWN:
      return RouteKeyDown(wParam, lParam);
    case WM_CHAR:
      return RouteChar(wParam, lParam);
    case WM_GETDLGCODE:
      // Tab into the control would select the whole text first: the handler places the
      // cursor itself, and a cursor placed before stays where it was.
      return DefSubclassProc(edit_, message, wParam, lParam) & ~LRESULT{DLGC_HASSETSEL};
    case WM_SETFOCUS:
      result = DefSubclassProc(edit_, message, wParam, lParam);
      handler_->OnSetFocus(*this);
      return result;
    default:
      return DefSubclassProc(edit_, message, wParam, lParam);
  }
}

LRESULT Win32RichEdit::RouteKeyDown(WPARAM wParam, LPARAM lParam) {
  // Tab moves the focus on, and Enter belongs to the dialog unless the control takes it:
  // the control's own handling does both, whatever the handler does with other keys.
  const bool takesReturn = HasStyle(ES_MULTILINE) && HasStyle(ES_WANTRETURN);
  if (wParam == VK_TAB || (wParam == VK_RETURN && !takesReturn))
    return DefSubclassProc(edit_, WM_KEYDOWN, wParam, lParam);
  LRESULT result = 0;
  bool handled = false;  // the standard handling runs at most once per key press
  handler_->OnKeyDown(*this, LayerKey(wParam), [&] {
    if (!handled) result = DefSubclassProc(edit_, WM_KEYDOWN, wParam, lParam);
    handled = true;
  });
  return result;
}

LRESULT Win32RichEdit::RouteChar(WPARAM wParam, LPARAM lParam) {
  if (IsHighSurrogate(wParam)) {
    pendingHighSurrogate_ = wParam;
    pendingHighSurrogateFlags_ = lParam;
    return 0;
  }
  const WPARAM high = pendingHighSurrogate_;
  const LPARAM highFlags = pendingHighSurrogateFlags_;
  pendingHighSurrogate_ = 0;
  char32_t character = static_cast<char32_t>(wParam);
  if (high != 0 && IsLowSurrogate(wParam))
    character = 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) +
                (static_cast<char32_t>(wParam) - 0xDC00);
  LRESULT result = 0;
  bool handled = false;
  handler_->OnChar(*this, character, [&] {
    if (handled) return;
    handled = true;
    if (character >= 0x10000) DefSubclassProc(edit_, WM_CHAR, high, highFlags);
    result = DefSubclassProc(edit_, WM_CHAR, wParam, lParam);
  });
  return result;
}
