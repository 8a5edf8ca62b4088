/*
 * Compares a simulated chip's memory with an image and names the first cell that differs. Only the
 * areas the caller selects are looked at, in the order program, data, user IDs, configuration
 * words; an empty result means that no difference was found in them. Masks from the family traits
 * leave out bits that are not to be verified.
 */
#include "tests/support/ChipHoldsImage.h"

#include <cstdio>

#include "image/FamilyTraits.h"
#include "sim/chip/ChipArea.h"

namespace {

// Sets unimplemented bits to one within 14 bits: 0x0005 with 0x00FF implemented becomes 0x3F05.
// Both sides of a comparison pass through here, so such bits cannot cause a difference.
uint16_t ConfigReadOut(const PartSpec& part, int word, uint16_t value) {
  const uint16_t implemented = word == 0 ? part.config1Implemented : part.config2Implemented;
  return static_cast<uint16_t>((value | ~implemented) & 0x3FFF);
}

std::string Where(const char* area, int index) {
  char text[48];
  std::snprintf(text, sizeof text, "%s %04x", area, static_cast<unsigned>(index));
  return text;
}

}  // namespace

std::optional<std::string> FirstCellNotHeld(const PartSpec& part, const ChipMemory& chip,
                                            const MemoryImage& image, const AnsweredAreas& areas) {
  const DeviceInfo& row = image.Current();
  const FamilyTraits& family = FamilyTraitsOf(row.devType);
  // The calibration word is left out of the program comparison; -1 matches no index, so other
  // families have every word compared.
  const int osccal =
      family.calibration == CalibrationKind::kOsccalAndBandGap ? family.calibrationAddress : -1;
  const auto holds = [&chip](ChipArea area, int64_t address, uint16_t mask, uint16_t expected) {
    // An address the chip does not have counts as not held. The negative check must come before
    // the cast to unsigned.
    if (address < 0 || !chip.Contains(area, static_cast<uint32_t>(address))) return false;
    return (chip.Get(area, static_cast<uint32_t>(address)) & mask) == (expected & mask);
  };
  if (areas.program) {
    for (int i = 0; i < image.ProgramWords(); ++i) {
      if (i != osccal && !holds(ChipArea::kProgram, i, 0xFFFF, image.program[size_t(i)]))
        return Where("program", i);
    }
  }
  if (areas.data) {
    for (int i = 0; i < image.DataBytes(); ++i) {
      if (!holds(ChipArea::kData, i, 0xFFFF, image.data[size_t(i)])) return Where("data", i);
    }
  }
  if (areas.config) {
    for (int i = 0; i < MemoryImage::kUserIdCount; ++i) {
      if (!holds(ChipArea::kConfig, int64_t{kConfigSpaceBase} + i, family.userIdVerifyMask,
                 image.userId[size_t(i)]))
        return Where("user ID", i);
    }
    for (int i = 0; i < image.ConfigWords(); ++i) {
      const int64_t address = int64_t{row.configBase} + i;
      if (address < 0 || !chip.Contains(ChipArea::kConfig, static_cast<uint32_t>(address)))
        return Where("configuration word", i + 1);
      const uint16_t cell = chip.Get(ChipArea::kConfig, static_cast<uint32_t>(address));
      const uint16_t compared = family.configVerifyMask[size_t(i)];
      if ((ConfigReadOut(part, i, cell) & compared) !=
          (ConfigReadOut(part, i, image.config[size_t(i)]) & compared))
        return Where("configuration word", i + 1);
    }
  }
  return std::nullopt;
}
