#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A word of a two-line label ("書き込み") can be wider than its button in the dialog's font,
// where the system would break it. Such a button takes a smaller size of the dialog's font,
// down to three quarters of it, before the dialog widens for it (Win32TextFit.h).
class LabelFont {
 public:
  LabelFont() = default;
  ~LabelFont();
  LabelFont(const LabelFont&) = delete;
  LabelFont& operator=(const LabelFont&) = delete;

  // Gives `button` the largest size of its dialog's font, down to the least, at which every
  // word of `lines` (broken at blanks) fits `width` pixels.
  void Fit(HWND button, const std::vector<std::string>& lines, int width);

 private:
  void Release();
  HWND button_ = nullptr;
  HFONT dialogFont_ = nullptr;  // the dialog's, not ours
  HFONT font_ = nullptr;        // ours, while the button shows a smaller size
};
