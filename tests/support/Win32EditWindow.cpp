/*
 * Puts real rich-edit controls in a bare window. The constructor loads the control's library,
 * registers a window class, then makes the window and the font; the first step that fails sets the
 * failure text and leaves Ready() false. AddEdit relies on all of them and gives nullptr when they
 * are not there.
 */
#include "tests/support/Win32EditWindow.h"

#include "ui/win32/Win32RichEdit.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TesvoRichEditTestWindow";

bool RegisterWindowClass() {
  // The static runs the registration once per process and keeps its result: registering the same
  // class name a second time would fail, and each further test window comes through here.
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    // Windows takes a system colour in place of a brush only as its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  return registered;
}

// ＭＳ ゴシック at 11 points, the face the views' template names.
HFONT ViewFont() {
  HDC screen = GetDC(nullptr);
  // A negative height asks for the size of the characters and not of the whole cell. At 96 dots
  // per inch, 11 points give 11 * 96 / 72 = 14.67, rounded to -15.
  const int height = -MulDiv(11, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     FIXED_PITCH | FF_MODERN, L"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF");
}

}  // namespace

Win32EditWindow::Win32EditWindow() {
  if (!LoadRichEditClass()) {
    failure_ = "the rich-edit library riched20.dll cannot be loaded";
    return;
  }
  if (!RegisterWindowClass()) {
    failure_ = "the test window class cannot be registered";
    return;
  }
  window_ = CreateWindowExW(0, kWindowClass, L"rich edit", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) {
    failure_ = "no window can be made (error " + std::to_string(GetLastError()) +
               "): the tests need an X server, and DISPLAY must name it";
    return;
  }
  font_ = ViewFont();
  if (font_ == nullptr) failure_ = "the views' font cannot be made";
}

Win32EditWindow::~Win32EditWindow() {
  // The window goes first and takes its child controls with it, so none of them still holds the
  // font when it is deleted.
  if (window_ != nullptr) DestroyWindow(window_);
  if (font_ != nullptr) DeleteObject(font_);
}

HWND Win32EditWindow::AddEdit(DWORD style, int x, int y, int width, int height) {
  if (!Ready()) return nullptr;
  HWND edit = CreateWindowExW(0, kRichEditClassName, L"", WS_CHILD | WS_VISIBLE | style, x, y,
                              width, height, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The control only borrows the font, which this object keeps and which every control added here
  // shares.
  if (edit != nullptr) SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  return edit;
}
