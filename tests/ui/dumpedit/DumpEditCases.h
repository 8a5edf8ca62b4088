#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/dumpedit/DumpTexts.h"
#include "ui/dumpedit/DumpEdit.h"
#include "ui/platform/RichEdit.h"
#include "ui/platform/RichEditInput.h"

// One table of pointer, key and character sequences for the dump editor, run against every
// rich-edit control that hosts it through a driver.
class DumpEditDriver {
 public:
  virtual ~DumpEditDriver() = default;
  virtual void Load(int32_t kind, const std::string& text) = 0;
  // Press and release over (line, column); a column past the line's end clicks past it.
  virtual void Click(int line, int column) = 0;
  virtual void DoubleClick(int line, int column) = 0;
  // Press over (line, from) and drag to (line, to) without releasing.
  virtual void DragWithoutRelease(int line, int from, int to) = 0;
  virtual void Release() = 0;
  virtual void Key(int virtualKey) = 0;
  // Presses the key that types `character`: a key press, then the character.
  virtual void Type(char32_t character) = 0;
  virtual RichEdit& Edit() = 0;
  virtual bool IsRed(int position) = 0;
};

namespace dumpcases {

struct Red {
  int line, column, length;
};
struct Check {
  int line, column;
  std::string text;
};

// steps, separated by blanks: "@L,C" click, "@@L,C" double-click, "~L,A,B" drag without
// release, "up" release, ">" "<" "^" "v" arrows, "del" the Delete key, "'x" types x,
// "sp" types a space, "bs" types a back-space.
struct Case {
  const char* name;
  int32_t kind;
  std::string text;
  const char* steps;
  int cursorLine, cursorColumn;  // -1, -1: no one-character selection
  std::vector<Check> checks = {};
  std::vector<Red> red = {};  // every red character, and only those
};

inline void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

inline std::vector<uint16_t> Blank(size_t n, uint16_t value) {
  return std::vector<uint16_t>(n, value);
}

inline std::string Program16() {
  return dumptext::Program(Blank(16, 0x3FFF));
}
inline std::string Program12() {
  return dumptext::Program(Blank(12, 0x3FFF));
}
inline std::string Data16() {
  std::vector<uint16_t> bytes = Blank(16, 0xFF);
  bytes[0] = 0x00;
  bytes[1] = 0x41;
  bytes[6] = 0x20;  // shows as a space in the character column
  return dumptext::Data(bytes);
}
inline std::string UserId() {
  return dumptext::UserId(0x2000, Blank(4, 0x007F));
}

// Program line: digits of cell j at 8 + 5j, the character column at 49..64.
// Data line: digits of cell j at 8 + 3j, the character column at 33..40.
// User-ID line: digits of cell j at 8 + 5j, the character column at 29..36.
inline std::vector<Case> All() {
  constexpr int32_t P = CDumpEdit::kProgramWords;
  constexpr int32_t D = CDumpEdit::kDataBytes;
  constexpr int32_t U = CDumpEdit::kUserIdWords;
  return {
      // Clicks and their snapping.
      {"click in the address field selects the first digit", P, Program16(), "@1,2", 1, 8},
      {"click on the colon selects the first digit", P, Program16(), "@0,6", 0, 8},
      {"click between cells selects the next cell", P, Program16(), "@0,12", 0, 13},
      {"click before the character column selects its first", P, Program16(), "@0,47", 0, 49},
      {"click past a line's end selects its last character", P, Program16(), "@0,90", 0, 64},
      {"click past the text's end selects its last character", P, Program16(), "@1,90", 1, 64},
      {"click on a shown space moves right", D, Data16(), "@0,39", 0, 40},
      {"double-click collapses to the word's first digit", P, Program16(), "@@0,15", 0, 13},
      {"double-click on the address snaps to the first digit", P, Program16(), "@@1,1", 1, 8},
      {"a drag collapses to its first character on release", P, Program16(), "~0,14,30 up", 0, 14},
      {"a drag selection ignores keys and typing",
       P,
       Program16(),
       "~0,14,30 'A > v",
       -1,
       -1,
       {{0, 13, "3FFF 3FFF 3FFF"}}},

      // Hexadecimal entries and their mirror.
      {"a lower-case digit is written upper case",
       P,
       Program16(),
       "@0,8 'a",
       0,
       9,
       {{0, 8, "AFFF"}, {0, 49, ".."}},
       {{0, 8, 1}, {0, 49, 1}}},
      {"no digit, back-space and Delete change nothing",
       P,
       Program16(),
       "@0,8 'g bs del 'G",
       0,
       8,
       {{0, 8, "3FFF"}}},
      {"a digit above 3 in a word's first place shows as typed",
       P,
       Program16(),
       "@0,8 'F",
       0,
       9,
       {{0, 8, "FFFF"}, {0, 49, "."}},
       {{0, 8, 1}, {0, 49, 1}}},
      {"low byte 41 shows A beside the unchanged high byte",
       P,
       Program16(),
       "@0,10 '4 '1",
       0,
       13,
       {{0, 8, "3F41"}, {0, 49, "?A"}},
       {{0, 10, 2}, {0, 50, 1}}},
      {"data digits 4 1 give A",
       D,
       Data16(),
       "@0,8 '4 '1",
       0,
       11,
       {{0, 8, "41"}, {0, 33, "A"}},
       {{0, 8, 2}, {0, 33, 1}}},
      {"data digits 0 0 give a dot",
       D,
       Data16(),
       "@0,11 '0 '0",
       0,
       14,
       {{0, 11, "00"}, {0, 34, "."}},
       {{0, 11, 2}, {0, 34, 1}}},
      {"last digit of a line moves to the next line",
       P,
       Program16(),
       "@0,46 '1",
       1,
       8,
       {{0, 43, "3FF1"}, {0, 64, "."}},
       {{0, 46, 1}, {0, 64, 1}}},
      {"last digit of the last line keeps the cursor",
       P,
       Program16(),
       "@1,46 '1",
       1,
       46,
       {},
       {{1, 46, 1}, {1, 64, 1}}},
      {"user-ID cell entry mirrors its low byte",
       U,
       UserId(),
       "@0,25 '4 '1",
       0,
       26,
       {{0, 23, "0041"}, {0, 35, ".A"}},
       {{0, 25, 2}, {0, 36, 1}}},
      {"user-ID last digit keeps the cursor",
       U,
       UserId(),
       "@0,26 'E",
       0,
       26,
       {{0, 23, "007E"}},
       {{0, 26, 1}, {0, 36, 1}}},
      {"shorter last line: entry is not mirrored",
       P,
       Program12(),
       "@1,8 '4",
       1,
       9,
       {{1, 0, "0008H : 4FFF 3FFF 3FFF 3FFF"}},
       {{1, 8, 1}}},
      {"shorter last line: its last digit leaves no cursor",
       P,
       Program12(),
       "@1,26 'A 'B >",
       -1,
       -1,
       {{1, 23, "3FFA"}},
       {{1, 26, 1}}},

      // Character-column entries and their mirror.
      {"data character J writes 4A",
       D,
       Data16(),
       "@0,33 'J",
       0,
       34,
       {{0, 8, "4A"}, {0, 33, "J"}},
       {{0, 8, 2}, {0, 33, 1}}},
      {"a typed space writes 20 and is passed over",
       D,
       Data16(),
       "@0,33 sp",
       0,
       34,
       {{0, 8, "20"}, {0, 33, " A"}},
       {{0, 8, 2}, {0, 33, 1}}},
      {"program characters fill high then low byte",
       P,
       Program16(),
       "@0,49 'J 'K",
       0,
       51,
       {{0, 8, "4A4B"}, {0, 49, "JK"}},
       {{0, 8, 4}, {0, 49, 2}}},
      {"user-ID character writes its low byte",
       U,
       UserId(),
       "@0,36 'A",
       0,
       36,
       {{0, 23, "0041"}},
       {{0, 25, 2}, {0, 36, 1}}},
      {"character column end moves to the next line",
       P,
       Program16(),
       "@0,64 'x",
       1,
       49,
       {{0, 43, "3F78"}},
       {{0, 45, 2}, {0, 64, 1}}},
      {"a hexadecimal digit in the character column is shown",
       P,
       Program16(),
       "@0,49 '7",
       0,
       50,
       {{0, 8, "37FF"}},
       {{0, 8, 2}, {0, 49, 1}}},
      {"a control character in the character column is ignored",
       P,
       Program16(),
       "@0,49 bs",
       0,
       49,
       {{0, 49, "?"}}},

      // Arrows: two tracks, wraps, separators.
      {"right skips the space after a cell", P, Program16(), "@0,11 >", 0, 13},
      {"left skips the space before a cell", P, Program16(), "@0,13 <", 0, 11},
      {"right from the last cell wraps to the next line", P, Program16(), "@0,46 >", 1, 8},
      {"right on the last line's last cell stays", P, Program16(), "@1,46 >", 1, 46},
      {"left from the first cell wraps to the line above", P, Program16(), "@1,8 <", 0, 46},
      {"left on line 0's first cell stays", P, Program16(), "@0,8 <", 0, 8},
      {"right at the character column's end wraps", P, Program16(), "@0,64 >", 1, 49},
      {"left at the character column's start wraps back", P, Program16(), "@1,49 <", 0, 64},
      {"left on line 0's first character stays", P, Program16(), "@0,49 <", 0, 49},
      {"right on the last character stays", P, Program16(), "@1,64 >", 1, 64},
      {"right passes over a shown space", D, Data16(), "@0,38 >", 0, 40},
      {"down and up keep the column", P, Program16(), "@0,20 v", 1, 20},
      {"up on line 0 and down on the last line do nothing", P, Program16(), "@0,20 ^ v v", 1, 20},
      {"user-ID up and down do nothing", U, UserId(), "@0,10 ^ v", 0, 10},
      {"user-ID right at its last digit stays", U, UserId(), "@0,26 >", 0, 26},
      {"an unknown key does nothing", P, Program16(), "@0,20 del", 0, 20},
      {"an empty dump never gets a cursor", D, "", "@0,3 '4 > @@0,0 '1", -1, -1},
      {"without a click there is no cursor", P, Program16(), "> 'A v", -1, -1, {{0, 8, "3FFF"}}},
  };
}

}  // namespace dumpcases
