// The HEX load's notes in each language.
#include "image/HexFileTexts.h"

#include <gtest/gtest.h>

#include "tests/support/TextTables.h"

namespace {

TEST(HexFileTextsTest, EveryTextHasItsEnglishAndCountsFillIn) {
  ExpectTablesMatch(hex_texts::kHexFileTextsJapanese, hex_texts::kHexFileTextsEnglish);
  EXPECT_EQ(hex_texts::WideWordsText(3), "14ビットを超える語を14ビットで読み込みました（3語）");
  // The Japanese check above sets no language, so it relies on Japanese being current. The switch
  // outlives this test, hence the switch back at the end for tests that run later.
  SetCurrentLanguage(Language::kEnglish);
  EXPECT_EQ(hex_texts::DroppedDataBytesText(12),
            "Data EEPROM uses only the low byte of each word: high bytes holding a value were "
            "not read (12 bytes)");
  SetCurrentLanguage(Language::kJapanese);
}

}  // namespace
