/*
 * Checks the option editors at three levels: the text shown for a word and the word rebuilt from
 * it, the consistency of the option tables, and their agreement with the processor headers and the
 * core's option lists. The common path runs from a device type to its rows, then through
 * `DecodeSelections` to one index per row, and back through `RebuildWord` to a word. Rows and
 * selections are parallel vectors, so a row's position is what ties it to its selection. The
 * header comparison needs files installed on the machine and is skipped where none can be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "image/FamilyTraits.h"
#include "tests/ui/config/ConfigHeaders.h"
#include "tests/ui/config/OptionEditorCases.h"

namespace {

// Returns a pointer into `rows`, so the vector must outlive it and must not be resized meanwhile.
// `at` receives the position needed to index the selections and is left untouched when no row
// matches. The first match wins, which is enough because list ids are distinct within an editor.
const OptionRow* RowOf(const std::vector<OptionRow>& rows, int listId, size_t* at = nullptr) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].listId != listId) continue;
    if (at) *at = i;
    return &rows[i];
  }
  return nullptr;
}

class OptionEditorModelTest : public testing::TestWithParam<configcases::Case> {};

// The words are decoded once, at the start. After that the selections alone carry the state from
// one change to the next, as they do while a user works through the lists.
TEST_P(OptionEditorModelTest, DecodesShowsAndRebuilds) {
  const configcases::Case& c = GetParam();
  const std::vector<OptionRow> rows = configcases::RowsFor(c.devType);
  // One selection per row, in row order. The vector stays the same length throughout; changes only
  // overwrite its entries.
  std::vector<int> selections = DecodeSelections(rows, c.opened);
  for (const configcases::Shown& shown : c.shown) {
    size_t at = 0;
    const OptionRow* row = RowOf(rows, shown.listId, &at);
    // A fatal assertion, because the next line dereferences the row. Streaming the list id tells
    // which entry of the case failed.
    ASSERT_NE(row, nullptr) << shown.listId;
    // `at` on the items throws for a selection past the end, so a bad index fails the test instead
    // of reading outside the list.
    EXPECT_EQ(row->items.at(static_cast<size_t>(selections[at])), shown.item) << shown.listId;
  }
  // Starts as the opening words, so a case without changes compares exactly what it opened on.
  ConfigWords words = c.opened;
  for (const configcases::Change& change : c.changes) {
    size_t at = 0;
    ASSERT_NE(RowOf(rows, change.listId, &at), nullptr) << change.listId;
    selections[at] = change.index;
    // Both words are rebuilt after each change, since a row's own `word` decides where its bits
    // go. The base is the opening word and not the previous result, so the outcome depends on the
    // current selections alone. Turning protection on and off again from 3FFF therefore gives
    // 3FFF, with no trace of the 000F in between.
    for (int w = 0; w < 2; ++w)
      words[static_cast<size_t>(w)] =
          RebuildWord(rows, selections, w, c.opened[static_cast<size_t>(w)]);
  }
  // Only the words the family really has are compared, and only after the last change; the results
  // in between are not checked.
  const int edited = FamilyTraitsOf(c.devType).configWords;
  for (int w = 0; w < edited; ++w)
    EXPECT_EQ(words[static_cast<size_t>(w)], c.stored[static_cast<size_t>(w)]) << "word " << w + 1;
}

// Test names may hold only letters, digits and underscores, and the case names contain spaces and
// hyphens, so the index is used. Inserting a case in the middle of the table renumbers the ones
// after it.
INSTANTIATE_TEST_SUITE_P(Cases, OptionEditorModelTest, testing::ValuesIn(configcases::All()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The second value shows that leading zeros are kept: 000F gives four digits, not one. Only the
// hexadecimal digits are in lower case, never the suffix.
TEST(OptionEditorModelTextTest, LiveValueIsLowerCaseWithCapitalH) {
  EXPECT_EQ(LiveValueText(0x3F72), "3f72H");
  EXPECT_EQ(LiveValueText(0x000F), "000fH");
  EXPECT_EQ(LiveValueText(0xFFFF), "ffffH");
}

// Every list of every editor: a place for each option, an index that fits its items,
// distinct ids, items indexed by the option's bit values, and no two options of a word
// sharing a bit; one editor per option list, or the lookup would find only the first.
TEST(OptionTablesTest, RowsAreConsistent) {
  // Holds the functions themselves, not the lists they return, so two editors collide when they
  // name the same function.
  std::set<const FamilyOptions& (*)()> optionLists;
  for (const OptionEditorRow& editor : OptionEditorRows()) {
    SCOPED_TRACE(editor.templateId);
    const std::vector<OptionRow> rows = OptionRowsOf(editor);
    EXPECT_EQ(editor.places.size(), editor.options().options.size());
    // `second` is false when the set already held the function, which turns the insertion into the
    // duplicate check. The list ids below are checked the same way.
    EXPECT_TRUE(optionLists.insert(editor.options).second) << "a second editor of one list";
    std::set<int> ids;
    // Bits claimed so far, kept separately for each word because the same bit number may serve
    // different options in the two words.
    uint16_t used[2] = {0, 0};
    for (const OptionRow& row : rows) {
      EXPECT_TRUE(ids.insert(row.listId).second) << row.label;
      // Any overlap with earlier rows leaves a bit here: after an option on bit 2, another one
      // covering bit 2 gives 0004 instead of 0. The overlap must be tested before the row's own
      // mask is added, or every row would collide with itself.
      EXPECT_EQ(used[row.word] & OptionMask(row.bits), 0) << row.label;
      used[row.word] |= OptionMask(row.bits);
      // Encoding an index and decoding the result must give the index back, otherwise the list
      // would reopen on a different item from the one stored. For an option spread over bits 13-4,
      // index 1 becomes 3FF0 and is read back as 1 from bit 4.
      for (size_t i = 0; i < row.items.size(); ++i)
        EXPECT_EQ(DecodeOption(row.bits, EncodeOption(row.bits, static_cast<int>(i))),
                  static_cast<int>(i))
            << row.label << " item " << i;
      // The count follows the bits of the value, not those of the mask. A replicated two-bit
      // option covers four bits of the word but has four items, and a spread bit has two items
      // however many bits it fills.
      EXPECT_EQ(row.items.size(),
                size_t{1} << (row.bits.rule == OptionRule::kSpreadBit ? 1 : row.bits.width))
          << row.label;
    }
    EXPECT_EQ(used[0] & 0xC000, 0) << "bits 15-14 are never an option";
  }
}

// Each item agrees with the processor header's constant for that choice: opened on 3FFF,
// choosing the item gives the constant (the header's constants keep every other bit set).
struct HeaderCase {
  // Selects the editor. Several headers may share one device type, because the chips of a family
  // use the same editor.
  int32_t devType;
  const char* header;
  int listId;
  const char* item;  // found by its text, so a label that says the opposite fails
  const char* constant;
  // 0 for the first configuration word and 1 for the second. Rows about the first word leave it
  // out and get the default.
  int word = 0;
};

// Each row is tried on its own from a blank word, so one choice cannot influence the next. For the
// 84, choosing オン(0) for protection clears bits 13-4 of 3FFF, and the resulting 000F has to equal
// `_CP_ON`.
TEST(OptionTablesTest, ItemsAgreeWithTheProcessorHeaders) {
  const HeaderCase cases[] = {
      {0, "p16f84a.inc", 1027, "LP(00)", "_LP_OSC"},
      {0, "p16f84a.inc", 1027, "XT(01)", "_XT_OSC"},
      {0, "p16f84a.inc", 1027, "HS(10)", "_HS_OSC"},
      {0, "p16f84a.inc", 1027, "RC(11)", "_RC_OSC"},
      {0, "p16f84a.inc", 1026, "無効(0)", "_WDT_OFF"},
      {0, "p16f84a.inc", 1026, "有効(1)", "_WDT_ON"},
      {0, "p16f84a.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {0, "p16f84a.inc", 1025, "無効(1)", "_PWRTE_OFF"},
      {0, "p16f84a.inc", 1020, "オン(0)", "_CP_ON"},
      {0, "p16f84a.inc", 1020, "オフ(1)", "_CP_OFF"},

      {2, "p16f628.inc", 1020, "オン(00)", "_CP_ALL"},
      {2, "p16f628.inc", 1020, "0200H-07FFH(627:03FFH)(01)", "_CP_75"},
      {2, "p16f628.inc", 1020, "0400H-07FFH(627:オフ)(10)", "_CP_50"},
      {2, "p16f628.inc", 1020, "オフ(11)", "_CP_OFF"},
      {3, "p16f628a.inc", 1027, "LP(000)", "_FOSC_LP"},
      {3, "p16f628a.inc", 1027, "XT(001)", "_FOSC_XT"},
      {3, "p16f628a.inc", 1027, "HS(010)", "_FOSC_HS"},
      {3, "p16f628a.inc", 1027, "EC (011)", "_FOSC_ECIO"},
      {3, "p16f628a.inc", 1027, "INTOSC(RC) I/O(100)", "_FOSC_INTOSCIO"},
      {3, "p16f628a.inc", 1027, "INTOSC(RC) CLKOUT(101)", "_FOSC_INTOSCCLK"},
      {3, "p16f628a.inc", 1027, "RC(ER) I./O(110)", "_FOSC_EXTRCIO"},
      {3, "p16f628a.inc", 1027, "RC(ER) CLKOUT(111)", "_FOSC_EXTRCCLK"},
      {3, "p16f628a.inc", 1026, "無効(0)", "_WDT_OFF"},
      {3, "p16f628a.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {3, "p16f628a.inc", 1024, "無効(0)", "_MCLRE_OFF"},
      {3, "p16f628a.inc", 1023, "無効(0)", "_BOREN_OFF"},
      {3, "p16f628a.inc", 1022, "無効(0)", "_LVP_OFF"},
      {3, "p16f628a.inc", 1021, "オン(0)", "_CPD_ON"},
      {3, "p16f628a.inc", 1020, "オン(0)", "_CP_ON"},
      {3, "p16f628a.inc", 1020, "オフ(1)", "_CP_OFF"},

      {4, "p16f877.inc", 1027, "LP(00)", "_LP_OSC"},
      {4, "p16f877.inc", 1027, "RC(11)", "_RC_OSC"},
      {4, "p16f877.inc", 1026, "無効(0)", "_WDT_OFF"},
      {4, "p16f877.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {4, "p16f877.inc", 1023, "無効(0)", "_BOREN_OFF"},
      {4, "p16f877.inc", 1022, "無効(0)", "_LVP_OFF"},
      {4, "p16f877.inc", 1016, "無効(0)", "_WRT_OFF"},
      {4, "p16f877.inc", 1016, "有効(1)", "_WRT_ON"},
      {4, "p16f877.inc", 1021, "オン(0)", "_CPD_ON"},
      {4, "p16f877.inc", 1020, "オン(00)", "_CP_ALL"},
      {4, "p16f877.inc", 1020, "Not supported(01)", "_CP_HALF"},
      {4, "p16f877.inc", 1020, "Not supported(10)", "_CP_UPPER_256"},
      {4, "p16f877.inc", 1020, "オフ(11)", "_CP_OFF"},

      {6, "p16f877a.inc", 1027, "XT(01)", "_XT_OSC"},
      {6, "p16f877a.inc", 1026, "無効(0)", "_WDT_OFF"},
      {6, "p16f877a.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {6, "p16f877a.inc", 1023, "無効(0)", "_BOREN_OFF"},
      {6, "p16f877a.inc", 1022, "無効(0)", "_LVP_OFF"},
      {6, "p16f877a.inc", 1016, "有効(0)", "_WRT_HALF"},
      {6, "p16f877a.inc", 1016, "半分(1)", "_WRT_1FOURTH"},
      {6, "p16f877a.inc", 1016, "FFまで(10)", "_WRT_256"},
      {6, "p16f877a.inc", 1016, "無効(11)", "_WRT_OFF"},
      {6, "p16f877a.inc", 1029, "有効(0)", "_DEBUG_ON"},
      {6, "p16f877a.inc", 1029, "無効(1)", "_DEBUG_OFF"},
      {6, "p16f877a.inc", 1021, "オン(0)", "_CPD_ON"},
      {6, "p16f877a.inc", 1020, "オン(0)", "_CP_ALL"},
      {6, "p16f877a.inc", 1020, "オフ(1)", "_CP_OFF"},

      {5, "p16f88.inc", 1027, "EXTCLK (011)", "_EXTCLK"},
      {5, "p16f88.inc", 1027, "INTRC I/O(100)", "_INTRC_IO"},
      {5, "p16f88.inc", 1027, "INTRC CLKO(101)", "_INTRC_CLKOUT"},
      {5, "p16f88.inc", 1027, "EXTRC I./O(110)", "_EXTRC_IO"},
      {5, "p16f88.inc", 1026, "無効(0)", "_WDT_OFF"},
      {5, "p16f88.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {5, "p16f88.inc", 1024, "無効(0)", "_MCLRE_OFF"},
      {5, "p16f88.inc", 1023, "無効(0)", "_BOREN_OFF"},
      {5, "p16f88.inc", 1021, "オン(0)", "_CPD_ON"},
      {5, "p16f88.inc", 1020, "オン(0)", "_CP_ON"},
      {5, "p16f88.inc", 1016, "全て有効(00)", "_WRT_ALL"},
      {5, "p16f88.inc", 1016, "7FFまで(01)", "_WRT_2048"},
      {5, "p16f88.inc", 1016, "FFまで(10)", "_WRT_256"},
      {5, "p16f88.inc", 1016, "無効(11)", "_WRT_OFF"},
      {5, "p16f88.inc", 1029, "有効(0)", "_DEBUG_ON"},
      {5, "p16f88.inc", 1029, "無効(1)", "_DEBUG_OFF"},
      {5, "p16f88.inc", 1030, "CCP1 function on RB3(0)", "_CCPMX_RB3"},
      {5, "p16f88.inc", 1030, "CCP1 function on RB0(1)", "_CCPMX_RB0"},
      {5, "p16f88.inc", 1031, "無効(0)", "_IESO_OFF", 1},
      {5, "p16f88.inc", 1032, "無効(0)", "_FCMEN_OFF", 1},

      {7, "p12f675.inc", 1027, "LP(000)", "_FOSC_LP"},
      {7, "p12f675.inc", 1027, "EC(011)", "_FOSC_EC"},
      {7, "p12f675.inc", 1027, "INTOSC I/O(100)", "_FOSC_INTRCIO"},
      {7, "p12f675.inc", 1027, "INTOSC CLKOUT(101)", "_FOSC_INTRCCLK"},
      {7, "p12f675.inc", 1027, "RC I/O(110)", "_FOSC_EXTRCIO"},
      {7, "p12f629.inc", 1027, "RC CLKOUT(111)", "_FOSC_EXTRCCLK"},
      {7, "p12f629.inc", 1026, "無効(0)", "_WDT_OFF"},
      {7, "p16f630.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {7, "p16f676.inc", 1024, "無効(0)", "_MCLRE_OFF"},
      {7, "p12f675.inc", 1023, "無効(0)", "_BOREN_OFF"},
      {7, "p12f675.inc", 1021, "オン(0)", "_CPD_ON"},
      {7, "p12f675.inc", 1020, "オン(0)", "_CP_ON"},
      {7, "p12f675.inc", 1020, "オフ(1)", "_CP_OFF"},

      {8, "p16f690.inc", 1027, "XT(001)", "_FOSC_XT"},
      {8, "p16f690.inc", 1027, "HS(010)", "_FOSC_HS"},
      {8, "p16f690.inc", 1027, "INTOSC I/O(100)", "_FOSC_INTRCIO"},
      {8, "p12f683.inc", 1027, "INTOSC CLKOUT(101)", "_FOSC_INTOSCCLK"},
      {8, "p16f690.inc", 1026, "無効(0)", "_WDT_OFF"},
      {8, "p16f684.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {8, "p16f690.inc", 1024, "無効(0)", "_MCLRE_OFF"},
      {8, "p16f690.inc", 1023, "無効(00)", "_BOREN_OFF"},
      {8, "p16f690.inc", 1023, "SBOREN(01)", "_BOREN_SBODEN"},
      {8, "p16f690.inc", 1023, "スリープ中無効(10)", "_BOREN_NSLEEP"},
      {8, "p16f690.inc", 1023, "有効(11)", "_BOREN_ON"},
      {8, "p16f688.inc", 1031, "無効(0)", "_IESO_OFF"},
      {8, "p16f688.inc", 1032, "無効(0)", "_FCMEN_OFF"},
      {8, "p16f690.inc", 1021, "オン(0)", "_CPD_ON"},
      {8, "p16f690.inc", 1020, "オン(0)", "_CP_ON"},
      {9, "p12f635.inc", 1033, "有効(0)", "_WURE_ON"},
      {9, "p16f636.inc", 1033, "無効(1)", "_WURE_OFF"},
      {9, "p16f639.inc", 1020, "オン(0)", "_CP_ON"},

      {10, "p16f887.inc", 1027, "INTOSC I/O(100)", "_FOSC_INTRC_NOCLKOUT"},
      {10, "p16f882.inc", 1026, "無効(0)", "_WDT_OFF"},
      {10, "p16f887.inc", 1023, "無効(00)", "_BOREN_OFF"},
      {10, "p16f887.inc", 1031, "無効(0)", "_IESO_OFF"},
      {10, "p16f887.inc", 1032, "無効(0)", "_FCMEN_OFF"},
      {10, "p16f887.inc", 1022, "無効(0)", "_LVP_OFF"},
      {10, "p16f886.inc", 1029, "有効(0)", "_DEBUG_ON"},
      {10, "p16f887.inc", 1029, "無効(1)", "_DEBUG_OFF"},
      {10, "p16f887.inc", 1021, "オン(0)", "_CPD_ON"},
      {10, "p16f883.inc", 1020, "オン(0)", "_CP_ON"},
      {10, "p16f887.inc", 1016, "半分(00)", "_WRT_HALF", 1},
      {10, "p16f887.inc", 1016, "1/4(01)", "_WRT_1FOURTH", 1},
      {10, "p16f884.inc", 1016, "FFまで(10)", "_WRT_256", 1},
      {10, "p16f887.inc", 1016, "無効(11)", "_WRT_OFF", 1},
      {10, "p16f887.inc", 1030, "2.1V(0)", "_BOR4V_BOR21V", 1},
      {10, "p16f887.inc", 1030, "4.0V(1)", "_BOR4V_BOR40V", 1},
      {11, "p16f818.inc", 1027, "LP(000)", "_FOSC_LP"},
      {11, "p16f818.inc", 1027, "XT(001)", "_FOSC_XT"},
      {11, "p16f818.inc", 1027, "HS(010)", "_FOSC_HS"},
      {11, "p16f818.inc", 1027, "EXTCLK (011)", "_FOSC_EC"},
      {11, "p16f818.inc", 1027, "INTRC I/O(100)", "_FOSC_INTOSCIO"},
      {11, "p16f818.inc", 1027, "INTRC CLKO(101)", "_FOSC_INTOSCCLK"},
      {11, "p16f818.inc", 1027, "EXTRC I./O(110)", "_FOSC_EXTRCIO"},
      {11, "p16f818.inc", 1027, "EXTRC CLKO(111)", "_FOSC_EXTRCCLK"},
      {11, "p16f818.inc", 1026, "無効(0)", "_WDTE_OFF"},
      {11, "p16f819.inc", 1026, "有効(1)", "_WDTE_ON"},
      {11, "p16f818.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {11, "p16f818.inc", 1024, "無効(0)", "_MCLRE_OFF"},
      {11, "p16f819.inc", 1023, "無効(0)", "_BOREN_OFF"},
      {11, "p16f818.inc", 1022, "無効(0)", "_LVP_OFF"},
      {11, "p16f818.inc", 1021, "オン(0)", "_CPD_ON"},
      {11, "p16f819.inc", 1020, "オン(0)", "_CP_ON"},
      {11, "p16f818.inc", 1020, "オフ(1)", "_CP_OFF"},
      {11, "p16f819.inc", 1016, "5FFまで(819)(00)", "_WRT_1536"},
      {11, "p16f819.inc", 1016, "3FFまで(01)", "_WRT_1024"},
      {11, "p16f818.inc", 1016, "3FFまで(01)", "_WRT_1024"},
      {11, "p16f818.inc", 1016, "1FFまで(10)", "_WRT_512"},
      {11, "p16f818.inc", 1016, "無効(11)", "_WRT_OFF"},
      {11, "p16f818.inc", 1029, "有効(0)", "_DEBUG_ON"},
      {11, "p16f819.inc", 1030, "CCP1 function on RB3(0)", "_CCPMX_RB3"},
      {11, "p16f819.inc", 1030, "CCP1 function on RB2(1)", "_CCPMX_RB2"},
      {12, "p16f716.inc", 1027, "LP(00)", "_FOSC_LP"},
      {12, "p16f716.inc", 1027, "XT(01)", "_FOSC_XT"},
      {12, "p16f716.inc", 1027, "HS(10)", "_FOSC_HS"},
      {12, "p16f716.inc", 1027, "RC(11)", "_FOSC_RC"},
      {12, "p16f716.inc", 1026, "無効(0)", "_WDTE_OFF"},
      {12, "p16f716.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {12, "p16f716.inc", 1023, "無効(0)", "_BOREN_OFF"},
      {12, "p16f716.inc", 1030, "2.5V(0)", "_BODENV_25"},
      {12, "p16f716.inc", 1030, "4.0V(1)", "_BODENV_40"},
      {12, "p16f716.inc", 1020, "オン(0)", "_CP_ON"},
      {13, "p16f72.inc", 1027, "LP(00)", "_FOSC_LP"},
      {13, "p16f73.inc", 1027, "RC(11)", "_FOSC_RC"},
      {13, "p16f74.inc", 1026, "無効(0)", "_WDTE_OFF"},
      {13, "p16f76.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {13, "p16f77.inc", 1023, "無効(0)", "_BOREN_OFF"},
      {13, "p16f72.inc", 1020, "オン(0)", "_CP_ALL"},
      {13, "p16f77.inc", 1020, "オフ(1)", "_CP_OFF"},
      {14, "p16f737.inc", 1027, "INTRC I/O(100)", "_FOSC_INTOSCIO"},
      {14, "p16f777.inc", 1027, "EXTCLK (011)", "_FOSC_EC"},
      {14, "p16f747.inc", 1026, "無効(0)", "_WDTE_OFF"},
      {14, "p16f767.inc", 1025, "有効(0)", "_PWRTE_ON"},
      {14, "p16f737.inc", 1024, "無効(0)", "_MCLRE_OFF"},
      {14, "p16f737.inc", 1023, "無効(0)", "_BOREN_OFF"},
      {14, "p16f737.inc", 1030, "4.5V(00)", "_BORV_45"},
      {14, "p16f737.inc", 1030, "4.2V(01)", "_BORV_42"},
      {14, "p16f777.inc", 1030, "2.7V(10)", "_BORV_27"},
      {14, "p16f777.inc", 1030, "2.0V(11)", "_BORV_20"},
      {14, "p16f737.inc", 1029, "有効(0)", "_DEBUG_ON"},
      {14, "p16f747.inc", 1033, "CCP2 function on RB3(0)", "_CCP2MX_RB3"},
      {14, "p16f747.inc", 1033, "CCP2 function on RC1(1)", "_CCP2MX_RC1"},
      {14, "p16f777.inc", 1020, "オン(0)", "_CP_ON"},
      {14, "p16f737.inc", 1034, "無効(0)", "_BORSEN_OFF", 1},
      {14, "p16f767.inc", 1031, "無効(0)", "_IESO_OFF", 1},
      {14, "p16f777.inc", 1032, "無効(0)", "_FCMEN_OFF", 1},
      {14, "p16f777.inc", 1032, "有効(1)", "_FCMEN_ON", 1},
  };
  const std::string folder = "/usr/share/gputils/header/";
  // Keeps the constants of every header already read, keyed by file name, so a header used by many
  // rows is parsed once.
  std::map<std::string, std::map<std::string, uint16_t>> headers;
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(std::string(c.header) + " " + c.constant);
    auto& constants = headers[c.header];
    // Indexing the map creates an empty entry on first use, and emptiness is the sign that the
    // header has not been read yet. The reference stays valid as more headers are added, because
    // map nodes do not move.
    if (constants.empty()) constants = ReadConfigConstants(folder + c.header);
    // Still empty after reading means there is nothing to compare with. The skip leaves the whole
    // test, not just this row.
    if (constants.empty()) GTEST_SKIP() << "gputils headers are not installed";
    // Must come before the lookup by name below: indexing a map with an unknown name would insert
    // it with the value 0 and compare against that.
    ASSERT_EQ(constants.count(c.constant), 1u);

    const std::vector<OptionRow> rows = configcases::RowsFor(c.devType);
    // With all option bits set, every other row decodes to its highest index and is written back
    // as ones. Only the chosen option can then clear bits, which matches the way the header's
    // constants are built.
    const ConfigWords blank = {0x3FFF, 0x3FFF};
    std::vector<int> selections = DecodeSelections(rows, blank);
    // The size serves as "not found", since no row can have that position; the assertion after the
    // loop relies on it.
    size_t at = rows.size();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].listId == c.listId) at = i;
    ASSERT_LT(at, rows.size());
    const std::vector<std::string>& listItems = rows[at].items;
    const auto item = std::find(listItems.begin(), listItems.end(), c.item);
    // Fatal, because the distance computed below would otherwise be one past the last item and be
    // used as a selection.
    ASSERT_NE(item, listItems.end()) << rows[at].label << ": no item " << c.item;
    // The position in the list is the selection, so the text picks the index and the index picks
    // the bits. Swapped labels would give the other bit pattern and fail against the constant.
    selections[at] = static_cast<int>(item - listItems.begin());
    EXPECT_EQ(RebuildWord(rows, selections, c.word, 0x3FFF), constants[c.constant])
        << rows[at].label << " " << c.item;
  }
}

}  // namespace

namespace {

// The editors show the core's options, the ones tesvo-cli explains words with: the same
// labels, items, bits and words, in the same order; every option has its place.
TEST(OptionTablesTest, EditorsShowTheCoreOptions) {
  // Going through all traits rather than a fixed list of device types means a family added later
  // is checked without any change here.
  for (const FamilyTraits& traits : AllFamilyTraits()) {
    // An entry without a device type has no editor rows to compare.
    if (!traits.devType) continue;
    const int32_t devType = *traits.devType;
    SCOPED_TRACE(devType);
    const std::vector<OptionRow> rows = configcases::RowsFor(devType);
    const FamilyOptions family = ConfigOptionsOf(devType);
    // Without this, an editor with no rows and a family with no options would count as equal and
    // the loop would check nothing.
    ASSERT_FALSE(family.options.empty()) << "every known family has its options";
    // Both lists are walked with one index below, so a difference in length has to end the test
    // here.
    ASSERT_EQ(rows.size(), family.options.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const ConfigOption& option = family.options[i];
      EXPECT_EQ(rows[i].label, option.label);
      EXPECT_EQ(rows[i].word, option.word) << option.label;
      // Positions are compared as masks, so bits described in different ways still agree when they
      // cover the same part of the word.
      EXPECT_EQ(OptionMask(rows[i].bits), OptionMask(option.bits)) << option.label;
      // Guards the loop over the items, which uses the core's count to index the editor's list.
      ASSERT_EQ(rows[i].items.size(), option.items.size()) << option.label;
      for (size_t k = 0; k < option.items.size(); ++k)
        EXPECT_EQ(rows[i].items[k], option.items[k].text) << option.label;
    }
  }
}

}  // namespace
