// The chip commands' messages in each language.
#include "icsp/ChipCommandTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/TextTables.h"

namespace {

// Checks the wording that the chip_texts functions give for hand-built outcomes, with no chip or
// runner involved. The texts follow one current language shared by the whole program, which a test
// switches with SetCurrentLanguage before asking for a text. TearDown puts it back to Japanese
// even after a failed assertion, so a later test does not inherit English.
class ChipCommandTextsTest : public testing::Test {
 protected:
  void TearDown() override { SetCurrentLanguage(Language::kJapanese); }
};

TEST_F(ChipCommandTextsTest, EveryTextHasItsEnglish) {
  ExpectTablesMatch(chip_texts::kChipCommandTextsJapanese, chip_texts::kChipCommandTextsEnglish);
}

TEST_F(ChipCommandTextsTest, EnglishMessagesCarryWhatTheJapaneseOnesDo) {
  SetCurrentLanguage(Language::kEnglish);
  EXPECT_EQ(
      chip_texts::FailureText(ChipCommand::kVerify, {MemoryArea::kProgram, false, 0x39}, true),
      "Program memory verify failed\nAddress: 0039H");
  // Address 3 is passed and asked for, yet a configuration failure names no address.
  EXPECT_EQ(
      chip_texts::FailureText(ChipCommand::kWriteConfig, {MemoryArea::kConfig, false, 3}, true),
      "Configuration write failed!");

  ChipOutcome done;
  done.ok = true;
  done.seconds = 12.9;
  done.presenceUnchecked = true;
  EXPECT_EQ(chip_texts::ClosingText(ChipCommand::kWriteAll, done),
            "Write complete!  12 s\nThe device has no ID, so whether a chip is there cannot be "
            "checked");

  ChipOutcome unsteady;
  unsteady.fault = ChipFault::kUnsteadyRead;
  unsteady.failedArea = MemoryArea::kData;
  unsteady.firstFailAddress = 0x1f;
  EXPECT_EQ(chip_texts::FaultText(unsteady),
            "The two reads differ (the data line is unsteady)\nData EEPROM\nAddress: 001fH");

  // The chip's ID is printed shifted left by five bits: 0x7E << 5 is 0x0FC0. That form serves a
  // chip without a known name; with chipName set, as below, the name takes its place.
  EXPECT_EQ(chip_texts::MismatchText(
                {.selected = "PIC16F84A", .chipDevid = 0x7E, .chipName = std::nullopt}),
            "The selected device (PIC16F84A) does not match the chip's ID (ID:0FC0H)");
  SetCurrentLanguage(Language::kJapanese);
  EXPECT_EQ(chip_texts::MismatchText(
                {.selected = "PIC12F683", .chipDevid = 0x7E, .chipName = "PIC12F675"}),
            "選択したデバイス(PIC12F683)とチップのID(PIC12F675)が一致しません");
}

}  // namespace
