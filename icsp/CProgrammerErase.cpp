// Whole-chip erase by the method of the family and the device-ID read.

#include "icsp/CProgrammer.h"
#include "icsp/ProgressMeter.h"

namespace {

constexpr int kIncrementsToConfigWord = 7;  // 0x2000 to 0x2007
constexpr int kIncrementsToDeviceId = 6;    // 0x2000 to 0x2006
constexpr int kRevisionBits = 5;

}  // namespace

bool CProgrammer::EraseDevice(const DeviceInfo& device) {
  const FamilyTraits& family = FamilyTraitsOf(device.devType);
  UseEntryOf(family);
  ReadCalibrationTwice(family);
  if (family.calibration == CalibrationKind::kOsccalAndBandGap && !calibration_.CanBePutBack())
    return false;
  const ChipCalibration keep = calibration_;
  return EraseDevice(device, keep);
}

bool CProgrammer::EraseDevice(const DeviceInfo& device, const ChipCalibration& keep) {
  ProgressMeter meter(progress_, ProgressArea::Erase, 1);
  const FamilyTraits& family = FamilyTraitsOf(device.devType);
  const WaitTime waitTERA = device.waitTERA;
  UseEntryOf(family);
  // The calibration words of the other families lie past what the erase takes.
  calibration_ = keep;
  bool kept = true;
  switch (family.erase) {
    case EraseMethod::kBulkErase:
      BulkErase(waitTERA);
      // The erase takes OSCCAL and the band-gap bits with it.
      if (family.calibration == CalibrationKind::kOsccalAndBandGap) {
        kept = RestoreOsccalAndBandGap(family, device, keep);
      }
      break;
    case EraseMethod::kChipErase:
      ChipErase(waitTERA);
      break;
    case EraseMethod::kBulkEraseProgram:
      BulkEraseProgram(waitTERA);
      break;
    case EraseMethod::kCodeProtectSequence:
      CodeProtectErase(waitTERA);
      break;
  }
  meter.Finish();
  return kept;
}

void CProgrammer::BulkErase(WaitTime waitTERA) {
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  Command(commands.CmdBulkEraseProgram);
  Wait(waitTERA);
  Command(commands.CmdBulkEraseData);
  Wait(waitTERA);
  port.ExitProgramMode();
}

// From configuration memory the bulk erase takes program memory, the user IDs and the
// configuration words: everything a part without data EEPROM has.
void CProgrammer::BulkEraseProgram(WaitTime waitTERA) {
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  Command(commands.CmdBulkEraseProgram);
  Wait(waitTERA);
  port.ExitProgramMode();
}

void CProgrammer::ChipErase(WaitTime waitTERA) {
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  Command(commands.CmdChipErase);
  Wait(waitTERA);
  port.ExitProgramMode();
}

// The same block runs at the configuration word, after a program-memory load and after a
// data-memory load; the address does not move between them.
void CProgrammer::CodeProtectErase(WaitTime waitTERA) {
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (int i = 0; i < kIncrementsToConfigWord; ++i) Inc();
  EraseBlock(waitTERA);
  LoadProg(0x3FFF);
  EraseBlock(waitTERA);
  LoadData(0x3FFF);
  EraseBlock(waitTERA);
  port.ExitProgramMode();
}

void CProgrammer::EraseBlock(WaitTime waitTERA) {
  Command(commands.CmdEraseSetup1);
  Command(commands.CmdEraseSetup2);
  Command(commands.CmdBeginEraseProgram);
  Wait(waitTERA);
  Command(commands.CmdEraseSetup1);
  Command(commands.CmdEraseSetup2);
}

uint16_t CProgrammer::ReadDeviceId() {
  port.SetVppFirst(false);
  uint16_t word = ReadDeviceIdWord();
  // A part that runs its own program (internal oscillator, MCLR off) answers only to an
  // entry with VPP first.
  if (word == 0x3FFF || word == 0) {
    port.SetVppFirst(true);
    word = ReadDeviceIdWord();
    port.SetVppFirst(false);
  }
  return static_cast<uint16_t>(word >> kRevisionBits);
}

uint16_t CProgrammer::ReadDeviceId(const DeviceInfo& device) {
  UseEntryOf(FamilyTraitsOf(device.devType));
  return static_cast<uint16_t>(ReadDeviceIdWord() >> kRevisionBits);
}

uint16_t CProgrammer::ReadDeviceIdWord() {
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (int i = 0; i < kIncrementsToDeviceId; ++i) Inc();
  const uint16_t word = ReadProg();
  port.ExitProgramMode();
  return word;
}
