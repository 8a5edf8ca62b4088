#include "ui/win32/Win32LabelFont.h"

#include <algorithm>
#include <cmath>

#include "ui/win32/Win32Text.h"

namespace {
constexpr double kLeastScale = 0.75;

std::vector<std::wstring> WordsOf(const std::vector<std::string>& lines) {
  std::vector<std::wstring> words;
  for (const std::string& line : lines) {
    const std::wstring wide = Widen(line);
    size_t start = 0;
    while (start < wide.size()) {
      const size_t end = std::min(wide.find(L' ', start), wide.size());
      if (end > start) words.push_back(wide.substr(start, end - start));
      start = end + 1;
    }
  }
  return words;
}

bool WordsFit(HWND button, HFONT font, const std::vector<std::wstring>& words, int width) {
  HDC dc = GetDC(button);
  HGDIOBJ old = SelectObject(dc, font);
  bool fit = true;
  for (const std::wstring& word : words) {
    SIZE size{};
    GetTextExtentPoint32W(dc, word.c_str(), static_cast<int>(word.size()), &size);
    fit = fit && size.cx <= width;
  }
  SelectObject(dc, old);
  ReleaseDC(button, dc);
  return fit;
}
}  // namespace

LabelFont::~LabelFont() {
  Release();
}

void LabelFont::Release() {
  if (!font_) return;
  // The button goes on drawing with the font it holds: it gets the dialog's back first.
  if (IsWindow(button_))
    SendMessageW(button_, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont_), FALSE);
  DeleteObject(font_);
  font_ = nullptr;
}

void LabelFont::Fit(HWND button, const std::vector<std::string>& lines, int width) {
  Release();
  button_ = button;
  dialogFont_ = reinterpret_cast<HFONT>(SendMessageW(GetParent(button), WM_GETFONT, 0, 0));
  LOGFONTW face{};
  if (!dialogFont_ || !GetObjectW(dialogFont_, sizeof face, &face) || face.lfHeight == 0) return;
  const std::vector<std::wstring> words = WordsOf(lines);
  if (WordsFit(button, dialogFont_, words, width)) return;
  const LONG full = face.lfHeight;  // negative: the character height, positive: the cell's
  const LONG least = std::lround(full * kLeastScale);
  for (LONG height = full; height != least;) {
    height += full < 0 ? 1 : -1;
    face.lfHeight = height;
    HFONT smaller = CreateFontIndirectW(&face);
    if (!smaller) return;
    if (height == least || WordsFit(button, smaller, words, width)) {
      font_ = smaller;
      SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
      return;
    }
    DeleteObject(smaller);
  }
}
