// The chip's factory calibration: read before an erase, put back after it, and kept out of
// what a file would write over it.

#include "icsp/CProgrammer.h"

namespace {

constexpr int kIncrementsToConfigWord = 7;  // 0x2000 to 0x2007
constexpr uint32_t kConfigSpace = 0x2000;

}  // namespace

void CProgrammer::ReadCalibration(const FamilyTraits& family) {
  switch (family.calibration) {
    case CalibrationKind::kNone:
      return;
    case CalibrationKind::kOsccalAndBandGap:
      port.EnterProgramMode();
      LoadProg(0x3FFF);
      for (int32_t i = 0; i < family.calibrationAddress; ++i) Inc();
      calibration_.osccal = ReadProg();
      port.ExitProgramMode();
      port.EnterProgramMode();
      LoadConfig(0x3FFF);
      for (int i = 0; i < kIncrementsToConfigWord; ++i) Inc();
      calibration_.bandGap = static_cast<uint16_t>(ReadProg() & kBandGapBits);
      port.ExitProgramMode();
      return;
    case CalibrationKind::kWords:
      port.EnterProgramMode();
      LoadConfig(0x3FFF);
      for (uint32_t a = kConfigSpace; a < static_cast<uint32_t>(family.calibrationAddress); ++a)
        Inc();
      calibration_.words.clear();
      for (int k = 0; k < family.calibrationWords; ++k) {
        if (k > 0) Inc();
        calibration_.words.push_back(ReadProg());
      }
      port.ExitProgramMode();
      return;
  }
}

// Program memory and the configuration word are blank after the bulk erase, so one
// programming cycle each puts the saved values back.
void CProgrammer::RestoreOsccalAndBandGap(const FamilyTraits& family, int32_t waitMs) {
  if (!calibration_.osccal || !calibration_.bandGap) return;
  port.EnterProgramMode();
  LoadProg(0x3FFF);
  for (int32_t i = 0; i < family.calibrationAddress; ++i) Inc();
  LoadProg(*calibration_.osccal);
  Command(commands.CmdBeginEraseProgram);
  Wait(waitMs);
  port.ExitProgramMode();
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (int i = 0; i < kIncrementsToConfigWord; ++i) Inc();
  LoadProg(static_cast<uint16_t>((0x3FFF & ~kBandGapBits) | *calibration_.bandGap));
  Command(commands.CmdBeginEraseProgram);
  Wait(waitMs);
  port.ExitProgramMode();
}

// Right after an erase the saved OSCCAL goes back in its place and is verified; otherwise the
// word is left as the chip has it (a blank load programs nothing) and not compared.
uint16_t CProgrammer::ProgramWordFor(const MemoryImage& image, int index, int32_t mode,
                                     bool* compare) const {
  const FamilyTraits& family = image.Family();
  *compare = true;
  if (family.calibration != CalibrationKind::kOsccalAndBandGap ||
      index != family.calibrationAddress) {
    return image.program[static_cast<size_t>(index)];
  }
  if (mode == kWriteAfterErase && calibration_.osccal) return *calibration_.osccal;
  *compare = false;
  return 0x3FFF;
}

// The band-gap bits are written as saved right after an erase, and as ones (which program
// nothing) otherwise.
uint16_t CProgrammer::ConfigWordFor(const MemoryImage& image, int word, int32_t mode) const {
  const uint16_t value = image.config[static_cast<size_t>(word)];
  if (word != 0 || image.Family().calibration != CalibrationKind::kOsccalAndBandGap) return value;
  const uint16_t bandGap =
      mode == kWriteAfterErase && calibration_.bandGap ? *calibration_.bandGap : kBandGapBits;
  return static_cast<uint16_t>((value & ~kBandGapBits) | bandGap);
}

const ChipCalibration& CProgrammer::ReadCalibrationOf(const DeviceInfo& device) {
  const FamilyTraits& family = FamilyTraitsOf(device.devType);
  UseEntryOf(family);
  ReadCalibration(family);
  return calibration_;
}

bool CProgrammer::WriteOsccal(const DeviceInfo& device, uint16_t osccal) {
  const FamilyTraits& family = FamilyTraitsOf(device.devType);
  if (family.calibration != CalibrationKind::kOsccalAndBandGap || !IsRetlw(osccal)) return false;
  UseEntryOf(family);
  port.EnterProgramMode();
  LoadProg(0x3FFF);
  for (int32_t i = 0; i < family.calibrationAddress; ++i) Inc();
  const uint16_t before = ReadProg();
  // A programming cycle only clears bits: anything but a lost (blank) word would be spoilt.
  if (before == 0x3FFF) {
    LoadProg(osccal);
    Command(commands.CmdBeginEraseProgram);
    Wait(device.waitTPROG);
  }
  const uint16_t after = ReadProg();
  port.ExitProgramMode();
  calibration_.osccal = after;
  return after == osccal;
}
