#include "image/DumpViews.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "image/DumpLayout.h"
#include "image/ParseHex.h"

namespace {

constexpr char kUpperDigits[] = "0123456789ABCDEF";
constexpr char kLowerDigits[] = "0123456789abcdef";
constexpr std::string_view kLineBreak = "\r\n";

// The "%04x" form: at least four lower-case digits.
void AppendAddress(std::string& out, uint32_t address) {
  int digits = DumpLayout::kAddressDigits;
  while (digits < 8 && (address >> (4 * digits)) != 0) ++digits;
  for (int d = digits - 1; d >= 0; --d) out += kLowerDigits[(address >> (4 * d)) & 0xF];
}

void AppendUpper(std::string& out, uint32_t value, int digits) {
  for (int d = digits - 1; d >= 0; --d) out += kUpperDigits[(value >> (4 * d)) & 0xF];
}

char Shown(uint32_t byte) {
  return byte >= 0x20 && byte <= 0x7E ? static_cast<char>(byte) : '.';
}

// Each cell's bytes, high byte first. A data cell shows only its low byte, as its two digits
// do, so that the columns stay in place.
void AppendChars(std::string& out, std::span<const uint16_t> cells, const DumpLayout& layout) {
  out += DumpLayout::kColumnGap;
  for (uint16_t cell : cells) {
    for (int byte = layout.charsPerCell - 1; byte >= 0; --byte)
      out += Shown((cell >> (8 * byte)) & 0xFFu);
  }
}

// Lines of `layout.cellsPerLine` cells, each addressed from `firstAddress`; only full lines
// carry their character column.
std::string BuildDump(std::span<const uint16_t> cells, uint32_t firstAddress,
                      const DumpLayout& layout) {
  std::string out;
  const size_t perLine = static_cast<size_t>(layout.cellsPerLine);
  const size_t lines = (cells.size() + perLine - 1) / perLine;
  out.reserve(lines * (static_cast<size_t>(layout.AsciiEnd()) + kLineBreak.size()));
  for (size_t start = 0; start < cells.size(); start += perLine) {
    if (start != 0) out += kLineBreak;
    AppendAddress(out, firstAddress + static_cast<uint32_t>(start));
    out += DumpLayout::kAddressMark;
    const auto line = cells.subspan(start, std::min(perLine, cells.size() - start));
    for (uint16_t cell : line) {
      out += ' ';
      AppendUpper(out, cell, layout.digits);
    }
    if (line.size() == perLine) AppendChars(out, line, layout);
  }
  return out;
}

int FirstLineStride(std::string_view text) {
  const size_t end = text.find_first_of(kLineBreak);
  return static_cast<int>(end == std::string_view::npos ? text.size() : end) + 2;
}

// The cell of `digits` characters at `pos`, or false when the text is too short for it.
bool CellAt(std::string_view text, size_t pos, size_t digits, bool limitTo3FFF, uint16_t& cell) {
  if (pos > text.size() || text.size() - pos < digits) return false;
  char shown[4];
  text.copy(shown, digits, pos);
  if (limitTo3FFF && shown[0] > '3') shown[0] = '3';
  cell = static_cast<uint16_t>(ParseHex(std::string_view(shown, digits)));
  return true;
}

TakeBackResult TakeBackDump(std::string_view text, std::span<uint16_t> cells,
                            const DumpLayout& layout, bool limitTo3FFF) {
  TakeBackResult result{0, static_cast<int>(cells.size())};
  if (cells.empty()) return result;
  const size_t stride = static_cast<size_t>(FirstLineStride(text));
  const size_t digits = static_cast<size_t>(layout.digits);
  const size_t perLine = static_cast<size_t>(layout.cellsPerLine);
  for (size_t i = 0; i < cells.size(); ++i) {
    const size_t column = static_cast<size_t>(layout.DigitsColumn(static_cast<int>(i % perLine)));
    if (!CellAt(text, (i / perLine) * stride + column, digits, limitTo3FFF, cells[i])) break;
    ++result.taken;
  }
  return result;
}

}  // namespace

std::string BuildProgramView(const MemoryImage& image) {
  return BuildDump(std::span(image.program).first(image.ProgramWords()), 0, kProgramDump);
}

std::string BuildDataView(const MemoryImage& image) {
  return BuildDump(std::span(image.data).first(image.DataBytes()), 0, kDataDump);
}

std::string BuildUserIdView(const MemoryImage& image) {
  return BuildDump(image.userId, static_cast<uint32_t>(image.Current().userIdBase), kUserIdDump);
}

std::string BuildConfigDisplay(const MemoryImage& image) {
  std::string out;
  AppendUpper(out, image.config[0], 4);
  if (image.ConfigWords() == 2) {
    out += ' ';
    AppendUpper(out, image.config[1], 4);
  }
  out += 'H';
  return out;
}

TakeBackResult TakeBackProgramView(std::string_view text, MemoryImage& image) {
  return TakeBackDump(text, std::span(image.program).first(image.ProgramWords()), kProgramDump,
                      true);
}

TakeBackResult TakeBackDataView(std::string_view text, MemoryImage& image) {
  return TakeBackDump(text, std::span(image.data).first(image.DataBytes()), kDataDump, false);
}

TakeBackResult TakeBackUserIdView(std::string_view text, MemoryImage& image) {
  // A single line: its cells sit where the first line's do whatever the stride.
  return TakeBackDump(text, image.userId, kUserIdDump, true);
}
