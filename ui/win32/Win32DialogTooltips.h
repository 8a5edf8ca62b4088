#pragma once

#include <windows.h>

#include <map>
#include <string>

// The tooltips of one dialog: a tooltip window per control, with one tool that covers the
// whole control. The tooltip watches the control's mouse messages itself.
class DialogTooltips {
 public:
  explicit DialogTooltips(HWND dialog) : dialog_(dialog) {}
  ~DialogTooltips();
  DialogTooltips(const DialogTooltips&) = delete;
  DialogTooltips& operator=(const DialogTooltips&) = delete;

  // Gives `control` the tip `text`, replacing the one it had.
  void Set(HWND control, const std::wstring& text);

 private:
  HWND dialog_;
  std::map<HWND, HWND> tooltips_;  // control → its tooltip window
};
