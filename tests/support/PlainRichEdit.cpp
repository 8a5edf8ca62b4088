/*
 * Keeps a rich-edit control's state as plain data: code points, one colour for each, a selection,
 * and the colour for text put in next. Incoming UTF-8 is decoded and its line breaks reduced to a
 * single CR, so that positions, lines and colours share one index; outgoing text is encoded again.
 * Colours and code points must stay equal in number, so SetText and ReplaceSelection change both
 * together.
 */
#include "tests/support/PlainRichEdit.h"

#include <algorithm>

namespace {

constexpr char32_t kBreak = U'\r';

// Code points of UTF-8 text; a byte that starts no valid sequence stands for itself.
std::u32string Decode(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits: for C3 BC, extra is 1, C3 & 1F gives 3, and 3
    // << 6 | 3C gives FC, the letter ü.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    size_t n = 1;
    for (; n <= extra && i + n < text.size(); ++n) {
      const auto next = static_cast<unsigned char>(text[i + n]);
      if ((next & 0xC0) != 0x80) break;
      code = code << 6 | (next & 0x3F);
    }
    // A sequence cut short by the text's end or by a wrong byte yields its lead byte alone, and
    // decoding resumes at the very next byte.
    if (n != extra + 1) {
      code = lead;
      n = 1;
    }
    out += code;
    i += n;
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Every CR LF, LF and CR as the one break character.
std::u32string WithOneCharacterBreaks(const std::string& text) {
  const std::u32string decoded = Decode(text);
  std::u32string out;
  for (size_t i = 0; i < decoded.size(); ++i) {
    // The CR of a pair is dropped and its LF becomes the break, so CR LF CR LF gives two breaks,
    // not four.
    if (decoded[i] == U'\r' && i + 1 < decoded.size() && decoded[i + 1] == U'\n') continue;
    out += decoded[i] == U'\n' ? kBreak : decoded[i];
  }
  return out;
}

}  // namespace

void PlainRichEdit::SetText(const std::string& text) {
  text_ = WithOneCharacterBreaks(text);
  colors_.assign(text_.size(), kDefaultColor);
  selection_ = {0, 0};
  insertionColor_ = kDefaultColor;
}

std::string PlainRichEdit::Text() const {
  std::u32string out;
  for (const char32_t c : text_) {
    out += c;
    if (c == kBreak) out += U'\n';
  }
  return Encode(out);
}

PlainRichEdit::Range PlainRichEdit::Clamp(Range range) const {
  const int length = TextLength();
  const int start = std::clamp(range.start, 0, length);
  // The end is clamped against the start already clamped, so it cannot come before it: with 7
  // characters {2, 100} becomes {2, 7} and {5, 3} becomes {5, 5}.
  const int end = range.end < 0 ? length : std::clamp(range.end, start, length);
  return {start, end};
}

void PlainRichEdit::SetSelection(Range range) {
  selection_ = range.start < 0 ? Range{selection_.start, selection_.start} : Clamp(range);
  // The colour is that of the first selected character, or for a caret the one after it; at the
  // text's end there is none, hence the default.
  insertionColor_ = selection_.start < TextLength() ? colors_[static_cast<size_t>(selection_.start)]
                                                    : kDefaultColor;
}

std::string PlainRichEdit::TextRange(Range range) const {
  const Range r = Clamp(range);
  return Encode(std::u32string_view(text_).substr(static_cast<size_t>(r.start),
                                                  static_cast<size_t>(r.end - r.start)));
}

int PlainRichEdit::LineStart(int line) const {
  int start = 0;
  for (int l = 0; l < line; ++l) {
    const size_t br = text_.find(kBreak, static_cast<size_t>(start));
    if (br == std::u32string::npos) return TextLength();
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
  return static_cast<int>(std::count(text_.begin(), text_.begin() + position, kBreak));
}

int PlainRichEdit::LineLength(int line) const {
  if (line < 0 || line >= LineCount()) return 0;
  const int start = LineStart(line);
  const size_t br = text_.find(kBreak, static_cast<size_t>(start));
  return (br == std::u32string::npos ? TextLength() : static_cast<int>(br)) - start;
}

int PlainRichEdit::LineCount() const {
  return 1 + static_cast<int>(std::count(text_.begin(), text_.end(), kBreak));
}

void PlainRichEdit::ReplaceSelection(const std::string& text) {
  const std::u32string value = WithOneCharacterBreaks(text);
  const auto start = static_cast<size_t>(selection_.start);
  const auto length = static_cast<size_t>(selection_.end - selection_.start);
  text_.replace(start, length, value);
  colors_.erase(colors_.begin() + static_cast<long>(start),
                colors_.begin() + static_cast<long>(start + length));
  // The new characters take the insertion colour, which stays set, so a second replacement at the
  // caret continues in it.
  colors_.insert(colors_.begin() + static_cast<long>(start), value.size(), insertionColor_);
  const int end = selection_.start + static_cast<int>(value.size());
  selection_ = {end, end};
}

PlainRichEdit::Color PlainRichEdit::SelectionColor() const {
  return insertionColor_;
}

void PlainRichEdit::SetSelectionColor(Color color) {
  if (autoFontSwitching_) colouredWithFontSwitching_ = true;
  // An empty selection skips the loop, and the colour then waits in insertionColor_ for the next
  // ReplaceSelection.
  for (int i = selection_.start; i < selection_.end; ++i) colors_[static_cast<size_t>(i)] = color;
  insertionColor_ = color;
}
