#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "image/FamilyTraits.h"

// One calibration value as the two reads before an erase gave it.
struct CalibrationReads {
  uint16_t first = 0;
  uint16_t second = 0;
  bool Agree() const { return first == second; }
};

// The factory calibration of the chip in the programmer, as last read from it (by a read, or
// twice before an erase) or as an erase put it back. It belongs to the chip: writes put it
// back instead of the file's values. A value whose two reads disagreed is not held.
struct ChipCalibration {
  std::optional<uint16_t> osccal;   // the RETLW at the top of program memory
  std::optional<uint16_t> bandGap;  // bits 13-12 of configuration word 1, in place
  std::vector<uint16_t> words;      // the calibration words in configuration memory
  // What the two reads gave, where the values were read twice (the 12F629 family).
  std::optional<CalibrationReads> osccalReads;
  std::optional<CalibrationReads> bandGapReads;

  bool Known() const { return osccal.has_value() || bandGap.has_value() || !words.empty(); }
  // OSCCAL and the band-gap bits can be put back after an erase: both reads of each agreed,
  // and OSCCAL is a RETLW (a code-protected chip reads it as 0000, a lost one as 3FFF).
  bool CanBePutBack() const { return osccal && IsRetlw(*osccal) && bandGap; }
};
