/*
 * Writes a new chip's calibration into its memory, as the family's calibration kind directs.
 */
#include "sim/chip/FactoryCalibration.h"

#include "sim/chip/Family.h"

namespace {

constexpr uint32_t kConfig1 = 0x2007;

}  // namespace

void GiveFactoryCalibration(const PartSpec& part, ChipMemory& memory) {
  switch (FamilyOf(part.family).calibration) {
    case Calibration::kNone:
      return;
    case Calibration::kOsccalAndBandGap: {
      memory.Set(ChipArea::kProgram, part.programWords - 1, kFactoryOsccal);
      const uint16_t config = memory.Get(ChipArea::kConfig, kConfig1);
      // Replaces the two band-gap bits and keeps the rest: a blank 0x3FFF becomes 0x1FFF.
      memory.Set(ChipArea::kConfig, kConfig1,
                 static_cast<uint16_t>((config & ~kBandGapMask) | kFactoryBandGap));
      return;
    }
    case Calibration::kWords:
      // calibrationCount must not exceed the two entries of kFactoryCalibrationWords.
      for (uint32_t i = 0; i < part.calibrationCount; ++i) {
        memory.Set(ChipArea::kConfig, part.calibrationBase + i, kFactoryCalibrationWords[i]);
      }
      return;
  }
}
