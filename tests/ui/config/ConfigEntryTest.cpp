/*
 * Checks three steps around a configuration word: which editor a family opens, how the raw entry
 * turns text into a word and back, and how a confirmed word is displayed. The dispatch tests
 * compare the editor found for a family with that family's own option list and word count, and
 * expect null where the raw entry has to serve. The raw entry tests cover formatting, parsing and
 * then the round trip through both. The display test builds a one-device image and reads text and
 * colours from a plain rich edit, with no main window.
 */
#include <gtest/gtest.h>

#include "image/FamilyTraits.h"
#include "image/MemoryImage.h"
#include "tests/support/PlainRichEdit.h"
#include "ui/config/ConfigDispatch.h"
#include "ui/config/RawConfigEntry.h"

namespace {

// Every known family opens the editor of its own option list, with a display for each of
// its configuration words; every devType without traits, negative ones included, gets the
// raw entry.
TEST(ConfigDispatchTest, EachFamilyOpensTheEditorOfItsOptionsAndOthersTheRawEntry) {
  for (const FamilyTraits& family : AllFamilyTraits()) {
    SCOPED_TRACE(family.family);
    const OptionEditorRow* editor = OptionEditorFor(family);
    // Devtype 0 is a real family with an editor, as the next test shows, so this singles out the
    // row that has no devType at all.
    if (!family.devType) {
      EXPECT_EQ(editor, nullptr);
      continue;
    }
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->options, family.configOptions);
    EXPECT_EQ(editor->displays.size(), static_cast<size_t>(family.configWords));
    EXPECT_EQ(editor->options().words, family.configWords);
  }
  for (int32_t devType : {15, 100, -1, INT32_MIN})
    EXPECT_EQ(OptionEditorFor(FamilyTraitsOf(devType)), nullptr) << devType;
}

// A list no editor shows falls back to the raw entry instead of opening a stranger's.
TEST(ConfigDispatchTest, AnOptionListWithoutEditorGetsTheRawEntry) {
  const FamilyTraits& family = FamilyTraitsOf(0);
  const OptionEditorRow others[] = {{.options = Conf8XXOptions, .places = {}, .displays = {}},
                                    {.options = Conf628Options, .places = {}, .displays = {}}};
  EXPECT_EQ(OptionEditorFor(family, others), nullptr);
  // The product's own table does hold an editor for devType 0, so the null above comes from the
  // table handed in and not from the family.
  ASSERT_NE(OptionEditorFor(family), nullptr);
}

TEST(RawConfigEntryTest, OpensWithoutLeadingZeros) {
  EXPECT_EQ(RawEntryText(0x0000), "0");
  EXPECT_EQ(RawEntryText(0x3F72), "3F72");
  EXPECT_EQ(RawEntryText(0x00A0), "A0");
}

// Length and value are separate limits: "4000" has four digits but exceeds 0x3FFF, while "00000"
// is worth 0 but is too long. Empty text counts as 0, lower-case digits are refused, and "3:FF"
// tries the character just after '9' in ASCII.
TEST(RawConfigEntryTest, AcceptsAtMostFourDigitsUpTo3FFF) {
  const std::pair<const char*, uint16_t> accepted[] = {
      {"3FFF", 0x3FFF}, {"FFF", 0x0FFF},  {"0", 0x0000}, {"", 0x0000},
      {"0000", 0x0000}, {"3F72", 0x3F72}, {"1", 0x0001}, {"ABC", 0x0ABC},
  };
  for (const auto& [text, value] : accepted) {
    const std::optional<uint16_t> parsed = ParseRawEntry(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, value) << text;
  }
  for (const char* refused :
       {"4000", "12345", "3G", "3:FF", "FFFF", "-1", " 3FF", "3ff", "0x3F", "00000"})
    EXPECT_FALSE(ParseRawEntry(refused).has_value()) << refused;
}

TEST(RawConfigEntryTest, TheOpeningTextStoresTheSameWord) {
  for (unsigned word = 0; word <= 0x3FFF; ++word) {
    const std::optional<uint16_t> parsed = ParseRawEntry(RawEntryText(static_cast<uint16_t>(word)));
    ASSERT_TRUE(parsed.has_value()) << word;
    ASSERT_EQ(*parsed, word);
  }
}

MemoryImage ImageOf(int32_t devType, uint16_t first, uint16_t second) {
  MemoryImage image;
  image.AddDevice({"part", 0, 1024, 64, 0x2000, 0x2007, 0x2100, devType, 0, 0, 0});
  image.SetCurrentDevice(0);
  image.config[0] = first;
  image.config[1] = second;
  return image;
}

// The red count includes the space between two words: "3F72 0003H" has red at indexes 0 to 8 and
// the default colour on the H at 9. A word is padded to four digits here, unlike in the raw entry,
// so 0x0abc reads "0ABCH".
TEST(ConfirmedConfigDisplayTest, DigitsTurnRedAndTheHKeepsItsColour) {
  struct Row {
    int32_t devType;
    uint16_t first, second;
    const char* text;
    int red;
  };
  for (const Row& row : {Row{5, 0x3F72, 0x0003, "3F72 0003H", 9}, Row{0, 0x3FF1, 0, "3FF1H", 4},
                         Row{-1, 0x0abc, 0, "0ABCH", 4}}) {
    PlainRichEdit display;
    ShowConfirmedConfig(ImageOf(row.devType, row.first, row.second), display);
    EXPECT_EQ(display.Text(), row.text);
    for (int i = 0; i < display.TextLength(); ++i)
      EXPECT_EQ(display.ColorAt(i) == kConfirmedColor, i < row.red) << row.text << " at " << i;
    EXPECT_FALSE(display.ColouredWithFontSwitching());
  }
}

}  // namespace
