/*
 * Supplies the table that drives the option editor tests, together with the lookup that turns a
 * device type into option rows. The device type leads through its family traits to an editor and
 * from there to the editor's rows, so the tests read the same tables as the editors. Expected
 * items and changes name a row by list id, not by position, so a case does not depend on row
 * order. The functions are inline because more than one test source includes this header.
 */
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "image/FamilyTraits.h"
#include "ui/config/ConfigDispatch.h"
#include "ui/config/OptionEditorModel.h"
#include "ui/config/OptionTables.h"

// Option-editor cases: the words an editor opens on, the items its lists then show, the
// selections the user changes in order, and the words the set button then stores.
namespace configcases {

// The item text is compared whole, so the bit value in brackets is checked along with the wording.
// A list that a case leaves out is not checked for its opening item.
struct Shown {
  int listId;
  std::string item;
};
// The index counts from 0 in the list's items and is also the value encoded into the option's
// bits: index 2 on a two-bit option stores 10.
struct Change {
  int listId;
  int index;
};

// `shown` is checked against `opened`, before `changes` are applied. With no changes nothing is
// rebuilt, so `stored` then has to repeat `opened`. Both words are always given, but the second is
// compared only where the family has two configuration words.
struct Case {
  const char* name;
  int32_t devType;
  ConfigWords opened;
  std::vector<Shown> shown;
  std::vector<Change> changes;
  ConfigWords stored;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside
// `Case`. Without it a failing parameter would be printed as raw bytes.
inline void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The rows of the editor `devType` opens; none for the raw entry.
inline std::vector<OptionRow> RowsFor(int32_t devType) {
  // The lookup gives null when the family has no editor, so the pointer is tested before it is
  // dereferenced.
  const OptionEditorRow* editor = OptionEditorFor(FamilyTraitsOf(devType));
  return editor ? OptionRowsOf(*editor) : std::vector<OptionRow>{};
}

// A change also rewrites options the user did not touch. Opened on 3FEF, the 84 reads protection
// from bit 4 as 0, and choosing oscillator 0 then stores 000C: bits 1-0 come from the change, bits
// 13-5 from protection being written back over its whole range. Bits outside the options keep
// their opening value, as when FFFF becomes FFFB.
inline std::vector<Case> All() {
  return {
      {"84 on 3FFF",
       0,
       {0x3FFF, 0},
       {{1027, "RC(11)"}, {1026, "有効(1)"}, {1025, "無効(1)"}, {1020, "オフ(1)"}},
       {},
       {0x3FFF, 0}},
      {"84 code protection on clears bits 13-4", 1, {0x3FFF, 0}, {}, {{1020, 0}}, {0x000F, 0}},
      {"84 code protection on and off again",
       0,
       {0x3FFF, 0},
       {},
       {{1020, 0}, {1020, 1}},
       {0x3FFF, 0}},
      {"84 reads protection from bit 4 alone",
       0,
       {0x3FEF, 0},
       {{1020, "オン(0)"}},
       {{1027, 0}},
       {0x000C, 0}},
      {"84 leaves bits 15-14 alone", 0, {0xFFFF, 0}, {}, {{1026, 0}}, {0xFFFB, 0}},
      {"628 devType 2 on 3FFF",
       2,
       {0x3FFF, 0},
       {{1020, "オフ(11)"}, {1027, "RC(ER) CLKOUT(111)"}},
       {{1020, 1}},
       {0x17FF, 0}},
      {"628 devType 2 protection 10", 2, {0x3FFF, 0}, {}, {{1020, 2}}, {0x2BFF, 0}},
      {"628 devType 2 leaves bit 9 alone", 2, {0x0000, 0}, {}, {{1020, 3}}, {0x3C00, 0}},
      {"628 devType 3 protection on",
       3,
       {0x3FFF, 0},
       {{1020, "オフ(1)"}},
       {{1020, 0}},
       {0x1FFF, 0}},
      {"628 oscillator EC", 3, {0x3FEF, 0}, {{1027, "EC (011)"}}, {{1027, 4}}, {0x3FFC, 0}},
      {"628 options by bit",
       3,
       {0x3FFF, 0},
       {},
       {{1024, 0}, {1023, 0}, {1022, 0}, {1021, 0}},
       {0x3E1F, 0}},
      {"8XX reads protection from bits 5-4",
       4,
       {0x3FCF, 0},
       {{1020, "オン(00)"}},
       {{1026, 1}},
       {0x0FCF, 0}},
      {"8XX protection writes both groups", 4, {0x3FFF, 0}, {}, {{1020, 1}}, {0x1FDF, 0}},
      {"8XX flash write bit 9", 4, {0x3FFF, 0}, {}, {{1016, 0}}, {0x3DFF, 0}},
      {"8XXA flash write leaves 5-4 and 12", 6, {0x3FFF, 0}, {}, {{1016, 0}}, {0x39FF, 0}},
      {"8XXA debugger on clears bit 11",
       6,
       {0x3FFF, 0},
       {{1029, "無効(1)"}},
       {{1029, 0}},
       {0x37FF, 0}},
      {"8788 second word only",
       5,
       {0x3FFF, 0x3FFF},
       {{1032, "有効(1)"}, {1031, "有効(1)"}},
       {{1032, 0}},
       {0x3FFF, 0x3FFE}},
      {"8788 first word options",
       5,
       {0x3FFF, 0x3FFF},
       {{1027, "EXTRC CLKO(111)"}},
       {{1027, 3}, {1016, 1}, {1030, 0}},
       {0x2BEF, 0x3FFF}},
      {"8788 second word keeps bits 15-2", 5, {0x3FFF, 0x0000}, {}, {{1031, 1}}, {0x3FFF, 0x0002}},
      {"629 keeps the chip's band-gap bits",
       7,
       {0x11FC, 0},
       {{1027, "INTOSC I/O(100)"}, {1020, "オフ(1)"}},
       {{1026, 1}, {1020, 0}},
       {0x117C, 0}},
      {"690 brown-out field and oscillator in bits 2-0",
       8,
       {0x3FFF, 0},
       {{1023, "有効(11)"}, {1027, "RC CLKOUT(111)"}},
       {{1023, 1}, {1027, 4}},
       {0x3DFC, 0}},
      {"635 wake-up reset bit 12", 9, {0x3FFF, 0}, {}, {{1033, 0}}, {0x2FFF, 0}},
      {"88x both words",
       10,
       {0x3FFF, 0x3FFF},
       {{1029, "無効(1)"}, {1016, "無効(11)"}},
       {{1022, 0}, {1016, 0}, {1030, 0}},
       {0x2FFF, 0x38FF}},
      {"818 write protection, CCP1 pin and oscillator, one word",
       11,
       {0x3FFF, 0x1234},
       {{1016, "無効(11)"}, {1030, "CCP1 function on RB2(1)"}, {1027, "EXTRC CLKO(111)"}},
       {{1016, 2}, {1030, 0}, {1027, 4}},
       {0x2DFC, 0x1234}},
      {"716 brown-out voltage bit 7 and protection bit 13",
       12,
       {0x3FFF, 0},
       {{1030, "4.0V(1)"}, {1027, "RC(11)"}},
       {{1030, 0}, {1020, 0}, {1027, 1}},
       {0x1F7D, 0}},
      {"7x protection is bit 4",
       13,
       {0x3FFF, 0},
       {{1020, "オフ(1)"}},
       {{1020, 0}, {1025, 0}},
       {0x3FE7, 0}},
      {"7x7 both words",
       14,
       {0x3FFF, 0x3FFF},
       {{1030, "2.0V(11)"}, {1032, "有効(1)"}},
       {{1030, 0}, {1033, 0}, {1034, 0}, {1032, 0}},
       {0x2E7F, 0x3FBE}},
  };
}

}  // namespace configcases
