#include "tests/dumpedit/PlainRichEdit.h"

#include <algorithm>

void PlainRichEdit::SetText(const std::string& text) {
  text_.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    text_ += text[i];
  }
  colors_.assign(text_.size(), kDefaultColor);
  selection_ = {0, 0};
  insertionColor_ = kDefaultColor;
}

std::string PlainRichEdit::Text() const {
  std::string out;
  for (char c : text_) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

PlainRichEdit::Range PlainRichEdit::Clamp(Range range) const {
  const int length = TextLength();
  const int start = std::clamp(range.start, 0, length);
  const int end = std::clamp(range.end, start, length);
  return {start, end};
}

void PlainRichEdit::SetSelection(Range range) {
  selection_ = Clamp(range);
  insertionColor_ = selection_.start < TextLength() ? colors_[static_cast<size_t>(selection_.start)]
                                                    : kDefaultColor;
}

std::string PlainRichEdit::TextRange(Range range) const {
  const Range r = Clamp(range);
  return text_.substr(static_cast<size_t>(r.start), static_cast<size_t>(r.end - r.start));
}

int PlainRichEdit::LineStart(int line) const {
  int start = 0;
  for (int l = 0; l < line; ++l) {
    const size_t br = text_.find('\n', static_cast<size_t>(start));
    if (br == std::string::npos) return TextLength();
    start = static_cast<int>(br) + 1;
  }
  return start;
}

int PlainRichEdit::CharFromPoint(int x, int y) const {
  const int line = std::max(0, y / kLineHeight);
  if (line >= LineCount()) return TextLength();
  const int column = std::max(0, x / kCharWidth);
  return LineStart(line) + std::min(column, LineLength(line));
}

int PlainRichEdit::LineFromChar(int position) const {
  if (position < 0) position = selection_.start;
  position = std::clamp(position, 0, TextLength());
  return static_cast<int>(std::count(text_.begin(), text_.begin() + position, '\n'));
}

int PlainRichEdit::LineLength(int line) const {
  if (line < 0 || line >= LineCount()) return 0;
  const int start = LineStart(line);
  const size_t br = text_.find('\n', static_cast<size_t>(start));
  return (br == std::string::npos ? TextLength() : static_cast<int>(br)) - start;
}

int PlainRichEdit::LineCount() const {
  return 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
}

void PlainRichEdit::ReplaceSelection(const std::string& text) {
  const auto start = static_cast<size_t>(selection_.start);
  const auto length = static_cast<size_t>(selection_.end - selection_.start);
  text_.replace(start, length, text);
  colors_.erase(colors_.begin() + static_cast<long>(start),
                colors_.begin() + static_cast<long>(start + length));
  colors_.insert(colors_.begin() + static_cast<long>(start), text.size(), insertionColor_);
  const int end = selection_.start + static_cast<int>(text.size());
  selection_ = {end, end};
}

PlainRichEdit::Color PlainRichEdit::SelectionColor() const {
  return insertionColor_;
}

void PlainRichEdit::SetSelectionColor(Color color) {
  if (autoFontSwitching_) colouredWithFontSwitching_ = true;
  for (int i = selection_.start; i < selection_.end; ++i) colors_[static_cast<size_t>(i)] = color;
  insertionColor_ = color;
}
