#pragma once

#include <optional>
#include <string>

#include "icsp/ChipCalibration.h"
#include "icsp/ChipCommand.h"
#include "image/FamilyTraits.h"
#include "text/Text.h"

// How the window and tesvo-cli show the factory calibration of the chip in the programmer.
namespace calibration_texts {

// The words of the calibration messages, one table per language. Values are "3480H".
struct CalibrationTexts {
  Text bandGap;         // the band-gap bits' name, before ":3000H"
  Text words;           // before the list of "2008H:2C5AH"
  Text readsDisagree;   // {0}: the value's name, {1} and {2}: the two reads
  Text osccalWarning;   // {0}: OSCCAL's address, {1}: its value
  Text osccalNotRetlw;  // {0}: the value
  Text notErased;       // after the reasons
  Text notKept;         // {0}: the values written back
};

extern const CalibrationTexts kCalibrationTextsJapanese;
extern const CalibrationTexts kCalibrationTextsEnglish;

// The table of the current language.
const CalibrationTexts& CalibrationText();

// The commands that read the chip's calibration on their way (a read, and the erase that
// every whole-chip write starts with): after them the programmer holds the chip's own.
constexpr bool ReadsCalibration(ChipCommand command) {
  return command == ChipCommand::kRead || command == ChipCommand::kWriteAll ||
         command == ChipCommand::kErase;
}

// The calibration values of `family` as `calibration` holds them, on one line:
// "OSCCAL:3480H  バンドギャップ:3000H" or "キャリブレーションワード 2008H:2C5AH". Nothing for a
// family without calibration or when none of its values has been read.
std::optional<std::string> ValuesText(const FamilyTraits& family,
                                      const ChipCalibration& calibration);

// The warning for a saved OSCCAL that is not a RETLW (an earlier erase lost it): nothing
// when the family has no OSCCAL, none was read, or it is sound.
std::optional<std::string> OsccalWarning(const FamilyTraits& family,
                                         const ChipCalibration& calibration);

// Why the calibration read before an erase cannot be put back, one line for each value: its
// two reads disagreed, or OSCCAL is no RETLW.
std::string DoubtText(const ChipCalibration& read);
// The same, and that nothing was erased.
std::string UnknownText(const ChipCalibration& read);

// The values an erase was to put back and that did not read back so, for the user to keep.
std::string NotKeptText(const ChipCalibration& keep);

}  // namespace calibration_texts
