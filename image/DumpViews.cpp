#include "image/DumpViews.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "image/ParseHex.h"

namespace {

constexpr char kUpperDigits[] = "0123456789ABCDEF";
constexpr char kLowerDigits[] = "0123456789abcdef";
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kAddressMark = "H :";
constexpr std::string_view kColumnGap = "  ";
constexpr int kCellsPerLine = 8;

// The "%04x" form: at least four lower-case digits.
void AppendAddress(std::string& out, uint32_t address) {
  int digits = 4;
  while (digits < 8 && (address >> (4 * digits)) != 0) ++digits;
  for (int d = digits - 1; d >= 0; --d) out += kLowerDigits[(address >> (4 * d)) & 0xF];
}

void AppendUpper(std::string& out, uint32_t value, int digits) {
  for (int d = digits - 1; d >= 0; --d) out += kUpperDigits[(value >> (4 * d)) & 0xF];
}

char Shown(uint32_t byte) {
  return byte >= 0x20 && byte <= 0x7E ? static_cast<char>(byte) : '.';
}

// How one kind of dump shows its cells.
struct Layout {
  int digits;      // hexadecimal digits per cell
  bool wordChars;  // two characters per cell (high byte, low byte) instead of one
  int lineChars;   // length of a full line
};

constexpr Layout kWordLayout{4, true, 65};
constexpr Layout kByteLayout{2, false, 41};

void AppendChars(std::string& out, std::span<const uint16_t> cells, const Layout& layout) {
  out += kColumnGap;
  for (uint16_t cell : cells) {
    if (layout.wordChars) out += Shown(cell >> 8);
    out += Shown(cell & 0xFF);
  }
}

// Lines of up to eight cells, each addressed from `firstAddress`; only full lines carry their
// character column.
std::string BuildDump(std::span<const uint16_t> cells, uint32_t firstAddress,
                      const Layout& layout) {
  std::string out;
  const size_t lines = (cells.size() + kCellsPerLine - 1) / kCellsPerLine;
  out.reserve(lines * (layout.lineChars + kLineBreak.size()));
  for (size_t start = 0; start < cells.size(); start += kCellsPerLine) {
    if (start != 0) out += kLineBreak;
    AppendAddress(out, firstAddress + static_cast<uint32_t>(start));
    out += kAddressMark;
    const auto line = cells.subspan(start, std::min<size_t>(kCellsPerLine, cells.size() - start));
    for (uint16_t cell : line) {
      out += ' ';
      // A data cell holds a byte; only its low byte is shown so that the columns stay in place.
      AppendUpper(out, layout.wordChars ? cell : (cell & 0xFFu), layout.digits);
    }
    if (line.size() == kCellsPerLine) AppendChars(out, line, layout);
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

TakeBackResult TakeBackDump(std::string_view text, std::span<uint16_t> cells, size_t digits,
                            bool limitTo3FFF) {
  TakeBackResult result{0, static_cast<int>(cells.size())};
  if (cells.empty()) return result;
  const size_t stride = static_cast<size_t>(FirstLineStride(text));
  const size_t cellWidth = digits + 1;
  for (size_t i = 0; i < cells.size(); ++i) {
    const size_t pos = (i / kCellsPerLine) * stride + 8 + cellWidth * (i % kCellsPerLine);
    if (!CellAt(text, pos, digits, limitTo3FFF, cells[i])) break;
    ++result.taken;
  }
  return result;
}

}  // namespace

std::string BuildProgramView(const MemoryImage& image) {
  return BuildDump(std::span(image.program).first(image.ProgramWords()), 0, kWordLayout);
}

std::string BuildDataView(const MemoryImage& image) {
  return BuildDump(std::span(image.data).first(image.DataBytes()), 0, kByteLayout);
}

std::string BuildUserIdView(const MemoryImage& image) {
  std::string out;
  out.reserve(40);
  AppendAddress(out, static_cast<uint32_t>(image.Current().userIdBase));
  out += kAddressMark;
  for (uint16_t word : image.userId) {
    out += ' ';
    AppendUpper(out, word, 4);
  }
  AppendChars(out, image.userId, kWordLayout);
  return out;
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
  return TakeBackDump(text, std::span(image.program).first(image.ProgramWords()), 4, true);
}

TakeBackResult TakeBackDataView(std::string_view text, MemoryImage& image) {
  return TakeBackDump(text, std::span(image.data).first(image.DataBytes()), 2, false);
}

TakeBackResult TakeBackUserIdView(std::string_view text, MemoryImage& image) {
  // A single line: the four cells sit at 8 + 5j whatever the stride.
  return TakeBackDump(text, image.userId, 4, true);
}
