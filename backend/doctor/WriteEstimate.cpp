#include "backend/doctor/WriteEstimate.h"

#include <algorithm>

#include "icsp/ExpectedWaits.h"
#include "image/FamilyTraits.h"

namespace {

// Each clock of a frame is two line changes (clock high with the data bit, clock low).
constexpr int kChangesPerClock = 2;
constexpr int kCommandChanges = 6 * kChangesPerClock;
constexpr int kFrameChanges = 16 * kChangesPerClock;  // start bit, 14 data bits, stop bit

// Every word is loaded, read back and passed with an increment.
constexpr int kChangesPerWord = (kCommandChanges + kFrameChanges)    // load data
                                + (kCommandChanges + kFrameChanges)  // read data
                                + kCommandChanges;                   // increment address

constexpr int kUserIdWords = 4;

// The line changes of writing `words` locations of one area: the frames of every word and the
// commands that start and end each programming cycle.
double AreaLineChanges(const AreaWriting& area, int words) {
  const ProgrammingCycle& cycle = area.afterErase;
  const int latch = std::max(area.latchWords, 1);
  const int cycles = (words + latch - 1) / latch;
  const int cycleChanges =
      kCommandChanges + (cycle.end == CycleEnd::kEndProgramming ? kCommandChanges : 0);
  return static_cast<double>(words) * kChangesPerWord + static_cast<double>(cycles) * cycleChanges;
}

}  // namespace

double FullWriteSeconds(const DeviceInfo& device, double secondsPerLineChange) {
  const FamilyTraits& family = FamilyTraitsOf(device.devType);
  const double changes = AreaLineChanges(family.program, std::max(device.progSize, 0)) +
                         AreaLineChanges(family.data, std::max(device.dataSize, 0)) +
                         AreaLineChanges(family.config, kUserIdWords + family.configWords);
  double waits = 0;
  for (ProgressArea area :
       {ProgressArea::Erase, ProgressArea::Program, ProgressArea::Data, ProgressArea::Config}) {
    waits += ExpectedWaitSeconds(device, ChipCommand::kWriteAll, area);
  }
  return changes * secondsPerLineChange + waits;
}
