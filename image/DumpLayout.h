#pragma once

#include <string_view>

// The column layout of a dump line, shared by the view texts and the dump editor: the address
// field ("0000H :"), then the cells, each a blank and its upper-case digits, two blanks, and
// the character column with one character per byte of each cell. Columns count from 0.
struct DumpLayout {
  static constexpr int kAddressDigits = 4;  // at least; "%04x"
  static constexpr std::string_view kAddressMark = "H :";
  static constexpr std::string_view kColumnGap = "  ";

  int digits;        // hexadecimal digits per cell
  int cellsPerLine;  // cells of a full line
  int charsPerCell;  // characters per cell in the character column: 2 for words, 1 for bytes

  // The blank that opens the first cell.
  constexpr int HexStart() const { return kAddressDigits + static_cast<int>(kAddressMark.size()); }
  constexpr int CellWidth() const { return 1 + digits; }
  // Just after the last cell.
  constexpr int HexEnd() const { return HexStart() + cellsPerLine * CellWidth(); }
  constexpr int AsciiStart() const { return HexEnd() + static_cast<int>(kColumnGap.size()); }
  // Just after the character column: the length of a full line.
  constexpr int AsciiEnd() const { return AsciiStart() + cellsPerLine * charsPerCell; }
  // The first digit of cell `cell` of its line.
  constexpr int DigitsColumn(int cell) const { return HexStart() + 1 + cell * CellWidth(); }
};

inline constexpr DumpLayout kProgramDump{.digits = 4, .cellsPerLine = 8, .charsPerCell = 2};
inline constexpr DumpLayout kDataDump{.digits = 2, .cellsPerLine = 8, .charsPerCell = 1};
inline constexpr DumpLayout kUserIdDump{.digits = 4, .cellsPerLine = 4, .charsPerCell = 2};
