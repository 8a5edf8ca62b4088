#include "backend/doctor/WriteEstimate.h"

#include <algorithm>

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

// The line changes and waits of writing `words` locations of one area.
double AreaSeconds(const DeviceInfo& device, const AreaWriting& area, int words,
                   double secondsPerLineChange) {
  const ProgrammingCycle& cycle = area.afterErase;
  const int latch = std::max(area.latchWords, 1);
  const int cycles = (words + latch - 1) / latch;
  const int cycleChanges =
      kCommandChanges + (cycle.end == CycleEnd::kEndProgramming ? kCommandChanges : 0);
  const double changes =
      static_cast<double>(words) * kChangesPerWord + static_cast<double>(cycles) * cycleChanges;
  const double waits = cycles * (std::max(WaitOf(device, cycle.wait), 0) / 1000.0);
  return changes * secondsPerLineChange + waits;
}

}  // namespace

double FullWriteSeconds(const DeviceInfo& device, double secondsPerLineChange) {
  const FamilyTraits& family = FamilyTraitsOf(device.devType);
  const double erase = std::max(device.waitTERA, 0) / 1000.0;
  return erase +
         AreaSeconds(device, family.program, std::max(device.progSize, 0), secondsPerLineChange) +
         AreaSeconds(device, family.data, std::max(device.dataSize, 0), secondsPerLineChange) +
         AreaSeconds(device, family.config, kUserIdWords + family.configWords,
                     secondsPerLineChange);
}
