/*
 * Builds hex dump texts from vectors of cells. Program, Data and UserId only choose the digits,
 * the cells per line and the first address; Dump lays out the lines, with Hex for the numbers and
 * Shown for the character column.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Dump texts in the layout of the three views, for the editor's fixtures.
namespace dumptext {

inline std::string Hex(unsigned value, int digits, bool upper) {
  static const char* kUpper = "0123456789ABCDEF";
  static const char* kLower = "0123456789abcdef";
  std::string out(static_cast<size_t>(digits), '0');
  // Fills from the right, so missing high digits stay 0 and surplus ones are dropped: 0x1A in four
  // lower-case digits is 001a.
  for (int i = digits - 1; i >= 0; --i, value >>= 4)
    out[static_cast<size_t>(i)] = (upper ? kUpper : kLower)[value & 0xF];
  return out;
}

inline char Shown(unsigned byte) {
  byte &= 0xFF;
  return byte >= 0x20 && byte <= 0x7E ? static_cast<char>(byte) : '.';
}

// Cells of `digits` digits, `perLine` to a line; a full line ends in its character column.
inline std::string Dump(const std::vector<uint16_t>& cells, int digits, int perLine,
                        unsigned firstAddress) {
  std::string text;
  for (size_t i = 0; i < cells.size(); i += static_cast<size_t>(perLine)) {
    if (i != 0) text += "\r\n";
    text += Hex(firstAddress + static_cast<unsigned>(i), 4, false) + "H :";
    std::string shown;
    size_t n = 0;
    for (; n < static_cast<size_t>(perLine) && i + n < cells.size(); ++n) {
      text += " " + Hex(cells[i + n], digits, true);
      // A four-digit cell shows two characters, high byte first, so 4869 appears as Hi.
      if (digits == 4) shown += Shown(cells[i + n] >> 8);
      shown += Shown(cells[i + n]);
    }
    if (n == static_cast<size_t>(perLine)) text += "  " + shown;
  }
  return text;
}

inline std::string Program(const std::vector<uint16_t>& words) {
  return Dump(words, 4, 8, 0);
}
inline std::string Data(const std::vector<uint16_t>& bytes) {
  return Dump(bytes, 2, 8, 0);
}
inline std::string UserId(unsigned base, const std::vector<uint16_t>& words) {
  return Dump(words, 4, 4, base);
}

}  // namespace dumptext
