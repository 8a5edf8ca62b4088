#pragma once

#include <windows.h>

#include <set>
#include <string>

// The tooltips of one dialog: one tooltip window, made with the first tip, and a tool in it
// for each control that has a tip, covering the whole control. The tooltip watches the
// controls' mouse messages itself. A window of its own per control would cost a window each
// at every start for tips that show one at a time.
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
  HWND tooltip_ = nullptr;
  std::set<HWND> tipped_;  // the controls that have a tool in the tooltip
};
