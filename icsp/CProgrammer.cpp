#include "icsp/CProgrammer.h"

#include <algorithm>

#include "icsp/ProgressMeter.h"

CProgrammer::CProgrammer(PortIo& io, TimeSource& clock, Alert& alert)
    : PrecisionTimer(clock), port(io, clock, alert) {}

void CProgrammer::Run(const ProgrammingCycle& cycle, const DeviceInfo& device) {
  Command(cycle.command == BeginCommand::kProgramOnly ? commands.CmdBeginProgramOnly
                                                      : commands.CmdBeginEraseProgram);
  Wait(WaitOf(device, cycle.wait));
  if (cycle.end == CycleEnd::kEndProgramming) Command(commands.CmdEndProgram);
  if (cycle.end == CycleEnd::kEndProgramming0E) Command(commands.CmdEndProgram0E);
}

const ProgrammingCycle& CProgrammer::CycleFor(const AreaWriting& area, int32_t mode) const {
  if (mode != kWriteAfterErase) return area.alone;
  if (area.afterEraseOnSerial && port.Kind() != kParallelPort) return *area.afterEraseOnSerial;
  return area.afterErase;
}

// Each latch is loaded with an increment between its locations and programmed by one cycle;
// the address then moves on to the next latch. Where the family erases before programming,
// a row erase runs before the first latch of each erase unit.
void CProgrammer::WriteLatchedPass(const AreaWriting& area, const ProgrammingCycle& cycle,
                                   const DeviceInfo& device, std::span<const uint16_t> cells,
                                   Load load, ProgressMeter& meter) {
  const size_t latch = static_cast<size_t>(std::max(area.latchWords, 1));
  const size_t eraseUnit = static_cast<size_t>(std::max(area.eraseWords, 1));
  port.EnterProgramMode();
  (this->*load)(0x3FFF);
  for (size_t start = 0; start + latch <= cells.size(); start += latch) {
    if (area.rowErase && start % eraseUnit == 0) Run(*area.rowErase, device);
    for (size_t k = 0; k < latch; ++k) {
      (this->*load)(cells[start + k]);
      if (k + 1 < latch) Inc();
      meter.Step();
    }
    Run(cycle, device);
    if (start + latch < cells.size()) Inc();
  }
  port.ExitProgramMode();
}

void CProgrammer::Check(uint16_t read, uint16_t expected, int index, bool& result,
                        int32_t* firstFail) {
  if (read == expected) return;
  result = false;
  if (firstFail != nullptr && *firstFail == -1) *firstFail = index;
}

void CProgrammer::ReadProgram(MemoryImage& image) {
  UseEntryOf(image.Family());
  const int words = image.ProgramWords();
  ProgressMeter meter(progress_, ProgressArea::Program, words);
  port.EnterProgramMode();
  LoadProg(0x3FFF);
  for (int i = 0; i < words; ++i) {
    image.program[static_cast<size_t>(i)] = ReadProg();
    Inc();
    meter.Step();
  }
  port.ExitProgramMode();
  const FamilyTraits& family = image.Family();
  if (family.calibration == CalibrationKind::kOsccalAndBandGap &&
      family.calibrationAddress < words) {
    calibration_.osccal = image.program[static_cast<size_t>(family.calibrationAddress)];
  }
}

void CProgrammer::ReadData(MemoryImage& image) {
  UseEntryOf(image.Family());
  const int bytes = image.DataBytes();
  ProgressMeter meter(progress_, ProgressArea::Data, bytes);
  if (bytes == 0) {
    meter.Finish();
    return;
  }
  port.EnterProgramMode();
  LoadData(0x3FFF);
  for (int i = 0; i < bytes; ++i) {
    image.data[static_cast<size_t>(i)] = ReadDataByte();
    Inc();
    meter.Step();
  }
  port.ExitProgramMode();
}

void CProgrammer::ReadConfig(MemoryImage& image) {
  UseEntryOf(image.Family());
  ProgressMeter meter(progress_, ProgressArea::Config, 1);
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (auto& id : image.userId) {
    id = ReadProg();
    Inc();
  }
  for (int i = 0; i < 3; ++i) Inc();
  image.config[0] = ReadProg();
  // The 16F87/88 keep a second configuration word at 0x2008; without reading it a saved
  // image would carry a word that never came from the chip.
  if (image.ConfigWords() == 2) {
    Inc();
    image.config[1] = ReadProg();
  }
  port.ExitProgramMode();
  const FamilyTraits& family = image.Family();
  if (family.calibration == CalibrationKind::kOsccalAndBandGap) {
    calibration_.bandGap = static_cast<uint16_t>(image.config[0] & kBandGapBits);
  } else {
    ReadCalibration(family);
  }
  meter.Finish();
}
