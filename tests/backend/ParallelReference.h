#pragma once

// The parallel port on the simulated programmer as the measure of a backend that stands in
// for it: the chip commands run on both, and the socket must see the same pins in the same
// order, each state held at least as long, with the same results.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "icsp/CProgrammer.h"
#include "image/MemoryImage.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "sim/TraceSink.h"
#include "sim/chip/PicChip.h"
#include "tests/support/FakePort.h"

// What the parallel port's accesses and the waits' polling add to a gap between two changes
// of the pins on the simulated port: one access and one read of the counter.
inline constexpr int64_t kParallelOverheadNs = 2 * SimPortIo::kDefaultAccessNs;

// Every change of the pins on the simulated parallel port.
class PinChanges : public TraceSink {
 public:
  void OnLines(const LineSample& sample) override {
    if (!sample.dataIn) lines.push_back(sample);
  }
  std::vector<LineSample> lines;
};

struct Outcome {
  uint16_t devid = 0;
  bool erased = false;
  bool written = false;
  bool verified = false;
  MemoryImage back;
};

// Detection, erase, write, verify and read of `image`, as the chip commands run them.
Outcome RunCommands(CProgrammer& programmer, const MemoryImage& image);

// An image of `row` with a pattern in every area.
MemoryImage PatternFor(const DeviceInfo& row);

// `row`'s chip in the programmer on LPT1 of the simulated port, selected.
struct ParallelRun {
  explicit ParallelRun(const DeviceInfo& row);
  ~ParallelRun();

  VirtualClock clock;
  std::unique_ptr<PicChip> chip;
  SimPortIo io{clock};
  PinChanges changes;
  RecordingAlert alert;
  std::unique_ptr<CProgrammer> programmer;
};

// The smallest shipped part of each family the simulator has.
std::vector<std::string> OnePartOfEachFamily();

// The same pins the socket sees, in the same order, each held at least as long as on the
// parallel port (less its own access costs).
void ExpectSameLines(const std::vector<LineSample>& parallelLines,
                     const std::vector<LineSample>& otherLines);

// Runs the commands on the parallel port and on `other` and compares results and lines;
// `otherLines` gives the lines of `other` once it has run.
void ExpectRunsAsOnTheParallelPort(const DeviceInfo& row, CProgrammer& other,
                                   const std::vector<LineSample>& otherLines);
