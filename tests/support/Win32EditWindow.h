#pragma once

#include <windows.h>

#include <string>

// A plain top-level window that holds rich-edit controls as the dump views have them, in the
// views' fixed-pitch face, for tests of the control that need no dialog.
class Win32EditWindow {
 public:
  Win32EditWindow();
  ~Win32EditWindow();
  Win32EditWindow(const Win32EditWindow&) = delete;
  Win32EditWindow& operator=(const Win32EditWindow&) = delete;

  // False when no window could be made; Failure() then says why.
  bool Ready() const { return window_ != nullptr && font_ != nullptr; }
  const std::string& Failure() const { return failure_; }

  // A visible rich-edit 2.0 control with `style` besides WS_CHILD and WS_VISIBLE, `width` by
  // `height` client pixels at (x, y), in the views' font; nullptr when it cannot be made.
  HWND AddEdit(DWORD style, int x, int y, int width, int height);
  HWND Handle() const { return window_; }

 private:
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  std::string failure_;
};

// The window styles the dump views' controls have: the program view takes Enter, the
// user-ID view is one line.
inline constexpr DWORD kMultiLineViewStyle =
    ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kSingleLineViewStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
