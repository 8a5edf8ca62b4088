#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The factory calibration of the chip in the programmer, as last read from it (by a read or
// before an erase). It belongs to the chip: writes put it back instead of the file's values.
struct ChipCalibration {
  std::optional<uint16_t> osccal;   // the RETLW at the top of program memory
  std::optional<uint16_t> bandGap;  // bits 13-12 of configuration word 1, in place
  std::vector<uint16_t> words;      // the calibration words in configuration memory

  bool Known() const { return osccal.has_value() || bandGap.has_value() || !words.empty(); }
};
