#pragma once

#include <optional>
#include <string>

struct FirstWindow {
  double milliseconds = 0;  // from the start of the process to its first visible window
  std::wstring caption;     // that window's
};

// A program started in `folder` and timed to its first shown top-level window, which is then
// closed, and the program's end awaited. Nothing when the program ends before it shows a
// window, or shows none or does not end within `hangSeconds` (the guard of a program that
// hangs, not a measure).
std::optional<FirstWindow> TimeToFirstWindow(const std::wstring& program,
                                             const std::wstring& folder, int hangSeconds);
