#include "icsp/CProgrammer.h"

#include <algorithm>

#include "icsp/ProgressMeter.h"

CProgrammer::CProgrammer(PortIo& io, TimeSource& clock, Alert& alert)
    : PrecisionTimer(clock), port(io, clock, alert) {}

void CProgrammer::Run(const ProgrammingCycle& cycle, const DeviceInfo& device) {
  Command(cycle.command == BeginCommand::kProgramOnly ? commands.CmdBeginProgramOnly
                                                      : commands.CmdBeginEraseProgram);
  Wait(WaitOf(device, cycle));
  if (cycle.end == CycleEnd::kEndProgramming) Command(commands.CmdEndProgram);
  if (cycle.end == CycleEnd::kEndProgramming0E) Command(commands.CmdEndProgram0E);
}

const ProgrammingCycle& CProgrammer::CycleFor(const AreaWriting& area, int32_t mode) const {
  return mode == kWriteAfterErase ? area.afterErase : area.alone;
}

void CProgrammer::Check(uint16_t read, uint16_t expected, int index, bool& result,
                        int32_t* firstFail) {
  if (read == expected) return;
  result = false;
  if (firstFail != nullptr && *firstFail == -1) *firstFail = index;
}

void CProgrammer::ReadConfig(MemoryImage& image) {
  UseEntryOf(image.Family());
  ProgressMeter meter(progress_, ProgressArea::Config, 1);
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (size_t k = 0; k < image.userId.size(); ++k) {
    QueueRead(kProgramWalk);
    Inc();
  }
  for (int i = 0; i < 3; ++i) Inc();
  QueueRead(kProgramWalk);
  // The 16F87/88 keep a second configuration word at 0x2008; without reading it a saved
  // image would carry a word that never came from the chip.
  if (image.ConfigWords() == 2) {
    Inc();
    QueueRead(kProgramWalk);
  }
  const std::span<const uint16_t> reads = port.TakeQueuedReads();
  std::copy_n(reads.begin(), image.userId.size(), image.userId.begin());
  std::copy(reads.begin() + static_cast<ptrdiff_t>(image.userId.size()), reads.end(),
            image.config.begin());
  port.ExitProgramMode();
  const FamilyTraits& family = image.Family();
  if (family.calibration == CalibrationKind::kOsccalAndBandGap) {
    calibration_.bandGap = static_cast<uint16_t>(image.config[0] & kBandGapBits);
  } else {
    ReadCalibration(family);
  }
  meter.Finish();
}
