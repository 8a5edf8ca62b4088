#pragma once

#include <cstdint>

#include "sim/chip/ChipMemory.h"
#include "sim/chip/PartTable.h"

// What the factory leaves in a new chip of the calibrated families: the 12F629 family's
// oscillator calibration (a RETLW at the last program word) and band-gap bits, and the
// calibration words of the 12F683/16F690 and 16F88x families. None of them is blank, so a
// programmer that erases them without putting them back is seen.
inline constexpr uint16_t kFactoryOsccal = 0x3468;   // RETLW 0x68
inline constexpr uint16_t kFactoryBandGap = 0x1000;  // BG1:BG0 = 01
inline constexpr uint16_t kFactoryCalibrationWords[] = {0x2B5D, 0x1C3A};
inline constexpr uint16_t kBandGapMask = 0x3000;

void GiveFactoryCalibration(const PartSpec& part, ChipMemory& memory);
