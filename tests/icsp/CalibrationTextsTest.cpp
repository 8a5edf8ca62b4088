// The calibration messages in each language.
#include "icsp/CalibrationTexts.h"

#include <gtest/gtest.h>

#include "tests/support/TextTables.h"

namespace {

class CalibrationTextsTest : public testing::Test {
 protected:
  // The language set by SetCurrentLanguage outlasts a test, so each one ends by going back to
  // Japanese. The test of the values counts on this: its first expectation is Japanese text, and
  // it sets no language before it.
  void TearDown() override { SetCurrentLanguage(Language::kJapanese); }
};

TEST_F(CalibrationTextsTest, EveryTextHasItsEnglish) {
  ExpectTablesMatch(calibration_texts::kCalibrationTextsJapanese,
                    calibration_texts::kCalibrationTextsEnglish);
}

TEST_F(CalibrationTextsTest, TheValuesStandWhereEachLanguagePutsThem) {
  ChipCalibration read;
  // Not of the form 34xxH, so UnknownText opens with the sentence about RETLW.
  read.osccal = 0x3FFF;
  read.bandGap = 0x3000;
  // Two reads that differ add a second sentence, which shows both values in the order read, 3000H
  // and then 1000H.
  read.bandGapReads = CalibrationReads{.first = 0x3000, .second = 0x1000};
  EXPECT_EQ(calibration_texts::UnknownText(read),
            "OSCCALの値 3FFFH がRETLW(34xxH)ではありません(コードプロテクトされたチップは0000H、"
            "失われた値は3FFFHと読めます)\nバンドギャップの2回の読み込みが一致しません(3000H, "
            "1000H)\n消去すると工場出荷時の校正値が失われるため、消去しませんでした");
  SetCurrentLanguage(Language::kEnglish);
  EXPECT_EQ(calibration_texts::UnknownText(read),
            "The OSCCAL value 3FFFH is no RETLW (34xxH) (a code-protected chip reads 0000H, a "
            "lost value 3FFFH)\nThe two reads of Band gap differ (3000H, 1000H)\nAn erase would "
            "lose the factory calibration, so nothing was erased");

  // English is still set here, so NotKeptText is checked in that language alone.
  ChipCalibration keep;
  keep.osccal = 0x3480;
  keep.bandGap = 0x2000;
  EXPECT_EQ(calibration_texts::NotKeptText(keep),
            "The calibration written back after the erase did not read back (written: "
            "OSCCAL:3480H  Band gap:2000H)\nNote these values. tesvo-cli osccal writes OSCCAL "
            "back");
}

}  // namespace
