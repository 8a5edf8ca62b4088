#include "icsp/ExpectedWaits.h"

#include <algorithm>

#include "image/FamilyTraits.h"
#include "image/MemoryImage.h"

namespace {

constexpr int kUserIds = 4;

int CyclesOf(int locations, int perCycle) {
  const int each = perCycle > 0 ? perCycle : 1;
  return (locations + each - 1) / each;
}

// The waits of writing `count` locations of an area, the row erases included where the chip
// was not erased just before.
double AreaMs(const DeviceInfo& device, const AreaWriting& area, bool afterErase, int count) {
  const ProgrammingCycle& cycle = afterErase ? area.afterErase : area.alone;
  const int written = area.WholeBlocks(count);
  double ms = static_cast<double>(CyclesOf(written, area.latchWords)) *
              WaitOf(device, cycle).Milliseconds();
  if (area.rowErase && area.eraseWords > 0 && !afterErase)
    ms += static_cast<double>(CyclesOf(written, area.eraseWords)) *
          WaitOf(device, *area.rowErase).Milliseconds();
  return ms;
}

double ConfigMs(const DeviceInfo& device, const FamilyTraits& family, bool afterErase) {
  const AreaWriting& area = family.config;
  const ProgrammingCycle& cycle = afterErase ? area.afterErase : area.alone;
  const double each = WaitOf(device, cycle).Milliseconds();
  if (area.layout == AreaLayout::kWordByWord) return (kUserIds + family.configWords) * each;
  const double rowErase = area.rowErase ? WaitOf(device, *area.rowErase).Milliseconds() : 0.0;
  return rowErase + (1 + family.configWords) * each;
}

double EraseMs(const DeviceInfo& device, const FamilyTraits& family) {
  const int cycles = family.erase == EraseMethod::kCodeProtectSequence ? 3
                     : family.erase == EraseMethod::kBulkErase         ? 2
                                                                       : 1;
  return cycles * WaitOf(device, WaitKind::kTERA).Milliseconds();
}

}  // namespace

double ExpectedWaitSeconds(const DeviceInfo& device, ChipCommand command, ProgressArea area) {
  const FamilyTraits& family = FamilyTraitsOf(device);
  const bool all = command == ChipCommand::kWriteAll;
  const int words = std::clamp(device.progSize, 0, MemoryImage::kProgramCapacity);
  const int bytes = std::clamp(device.dataSize, 0, MemoryImage::kDataCapacity);
  double ms = 0;
  switch (area) {
    case ProgressArea::Erase:
      if (all || command == ChipCommand::kErase) ms = EraseMs(device, family);
      break;
    case ProgressArea::Program:
      if (all || command == ChipCommand::kWriteProgram)
        ms = AreaMs(device, family.program, all, words);
      break;
    case ProgressArea::Data:
      if (all || command == ChipCommand::kWriteData) ms = AreaMs(device, family.data, all, bytes);
      break;
    case ProgressArea::Config:
      if (all || command == ChipCommand::kWriteConfig) ms = ConfigMs(device, family, all);
      break;
  }
  return ms / 1000.0;
}
