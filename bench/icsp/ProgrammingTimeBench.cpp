// The simulated time of tesvo's write command (erase, write, verify) for every part of the
// datasheet table, on a parallel and a serial port, against a floor from outside the program:
// the least cycles a whole-chip write needs at the datasheets' cycle times
// (bench/icsp/DatasheetTimes.cpp), plus one port access time for each access the least
// frames of that write need (a write per clock edge, a read per data bit the chip drives):
// every location loaded, programmed and read back once. A second run writes a file of one
// word against the floor of an erase and one read of every location.
//
// Besides the ratio it shows what the algorithm itself adds, measured on the lines: the
// settles (the lines at rest between passes, the wait after VPP before the first clock) and
// the cycle waits beyond the floor's (erases and cycles the algorithm runs on top of the
// least ones, such as the row erases after a chip erase, and the waits rounded up to tenths of
// a millisecond). "rest_ratio" is the ratio with both taken out: the frames, the passes the
// algorithm reads twice and the waits' polling; "access_ratio" the port accesses against the
// least frames'.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "bench/icsp/BenchImage.h"
#include "bench/icsp/DatasheetTimes.h"
#include "icsp/CProgrammer.h"
#include "icsp/ChipCommandRunner.h"
#include "image/FamilyTraits.h"
#include "image/MemoryImage.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "sim/TraceSink.h"
#include "sim/chip/ChipFactory.h"

namespace {

class SilentAlert : public Alert {
 public:
  void Show(std::string_view) override {}
};

// Gaps between two changes of the lines longer than this, with VPP on, are waits for a cycle.
constexpr int64_t kCycleWaitNs = 100'000;

// The port accesses and what the lines show of the time between them.
class LineTimes : public TraceSink {
 public:
  explicit LineTimes(int64_t startNs) : lastNs_(startNs) {}

  void OnAccess(const RegisterAccess&) override { ++accesses; }

  void OnLines(const LineSample& sample) override {
    const int64_t gap = sample.ns - lastNs_;
    const bool clockEdge = sample.pins.clock != last_.clock;
    if (!last_.vpp) {
      settleNs += gap;
      awaitingFirstClock_ = sample.pins.vpp;
    } else if (awaitingFirstClock_) {
      settleNs += gap;
      awaitingFirstClock_ = !clockEdge;
    } else if (gap > kCycleWaitNs) {
      cycleWaitNs += gap;
    }
    last_ = sample.pins;
    lastNs_ = sample.ns;
  }

  // The time after the last change, up to `endNs`.
  void Finish(int64_t endNs) {
    if (!last_.vpp) settleNs += endNs - lastNs_;
    lastNs_ = endNs;
  }

  int64_t accesses = 0;
  int64_t settleNs = 0;
  int64_t cycleWaitNs = 0;

 private:
  PinLevels last_{};
  int64_t lastNs_;
  bool awaitingFirstClock_ = false;
};

// The least port accesses of each frame: a write for each clock edge of its six command bits
// and sixteen data bits, and a read for each of the fourteen bits the chip drives.
constexpr int64_t kCommandAccesses = 2 * 6;
constexpr int64_t kLoadAccesses = kCommandAccesses + 2 * 16;
constexpr int64_t kReadAccesses = kLoadAccesses + 14;
// The increments that carry the address past 0x2004-0x2006 to the configuration words.
constexpr int64_t kIncrementsToConfig = 3;

struct Floor {
  double cycleMs = 0;
  int64_t accesses = 0;
  double Ns() const {
    return cycleMs * 1e6 + static_cast<double>(accesses * SimPortIo::kDefaultAccessNs);
  }
};

struct Locations {
  int64_t words;
  int64_t bytes;
  int64_t config;  // the four user IDs and the configuration words
};

Locations LocationsOf(const DeviceInfo& row) {
  return {
      .words = row.progSize, .bytes = row.dataSize, .config = 4 + FamilyTraitsOf(row).configWords};
}

Floor EraseFloor(const DatasheetTimes& times) {
  return {.cycleMs = times.eraseMs,
          .accesses = times.eraseCommands * kCommandAccesses +
                      times.eraseLoads * (kLoadAccesses - kCommandAccesses)};
}

// Erase, then every location loaded, programmed and read back once. Word by word a location
// is read before the one increment that moves on; in latches the block is read back in a
// pass of its own, which takes increments of its own.
Floor WriteAllFloor(const DatasheetTimes& times, const DeviceInfo& row) {
  const Locations at = LocationsOf(row);
  const int64_t programCycles =
      (at.words + times.programWordsPerCycle - 1) / times.programWordsPerCycle;
  const int64_t eachCycle = kCommandAccesses * (times.endsEachCycle ? 2 : 1);
  const int64_t wordIncrements = times.programWordsPerCycle == 1 ? 1 : 2;
  const int64_t locationAccesses = kLoadAccesses + kReadAccesses + kCommandAccesses;
  Floor floor = EraseFloor(times);
  floor.cycleMs += static_cast<double>(programCycles) * times.programCycleMs +
                   static_cast<double>(at.bytes) * times.dataCycleMs +
                   times.configCycles * times.configCycleMs;
  floor.accesses += at.words * (kLoadAccesses + kReadAccesses + wordIncrements * kCommandAccesses) +
                    programCycles * eachCycle;
  floor.accesses += at.bytes * (locationAccesses + eachCycle);
  floor.accesses += at.config * locationAccesses + times.configCycles * eachCycle +
                    kIncrementsToConfig * kCommandAccesses;
  return floor;
}

// Erase, then every location read once.
Floor EraseAndReadFloor(const DatasheetTimes& times, const DeviceInfo& row) {
  const Locations at = LocationsOf(row);
  Floor floor = EraseFloor(times);
  floor.accesses += (at.words + at.bytes + at.config) * (kReadAccesses + kCommandAccesses) +
                    kIncrementsToConfig * kCommandAccesses;
  return floor;
}

// A blank file but for its first program word.
void OneWord(MemoryImage& image) {
  image.program[0] = 0x0123;
}

using Fill = void (*)(MemoryImage&);
using FloorOf = Floor (*)(const DatasheetTimes&, const DeviceInfo&);

void WriteCommand(benchmark::State& state, const DatasheetTimes& times, std::string_view devName,
                  const char* port, Fill fill, FloorOf floorOf) {
  const DeviceInfo row = ShippedRow(devName);
  if (row.devName.empty()) {
    state.SkipWithError("no such row in tesvo.ini");
    return;
  }
  for (auto _ : state) {
    VirtualClock clock;
    std::string error;
    std::unique_ptr<SimChip> chip = MakeSimChip(devName, {}, &error);
    SimPortIo io(clock);
    if (!chip || !io.AttachProgrammer(port, chip.get())) {
      state.SkipWithError(error.c_str());
      return;
    }
    SilentAlert alert;
    CProgrammer programmer(io, clock, alert);
    programmer.port.SetClkCycleTime(0);
    programmer.port.SelectPortByName(port);
    MemoryImage image;
    image.AddDevice(row);
    image.SetCurrentDevice(0);
    fill(image);
    ChipCommandRunner runner(programmer, clock);

    const int64_t start = clock.Now();
    LineTimes lines(start);
    io.AddTraceSink(&lines);
    const ChipOutcome outcome = runner.Run(ChipCommand::kWriteAll, image, nullptr);
    const int64_t end = clock.Now();
    lines.Finish(end);
    io.RemoveTraceSink(&lines);
    if (!outcome.ok) {
      state.SkipWithError("the write failed");
      return;
    }
    const Floor floor = floorOf(times, row);
    const double elapsedNs = static_cast<double>(end - start);
    const double settleNs = static_cast<double>(lines.settleNs);
    const double extraCycleNs = static_cast<double>(lines.cycleWaitNs) - floor.cycleMs * 1e6;
    state.counters["virtual_s"] = elapsedNs / 1e9;
    state.counters["floor_s"] = floor.Ns() / 1e9;
    state.counters["ratio"] = elapsedNs / floor.Ns();
    state.counters["settle_s"] = settleNs / 1e9;
    state.counters["extra_cycles_s"] = extraCycleNs / 1e9;
    state.counters["rest_ratio"] = (elapsedNs - settleNs - extraCycleNs) / floor.Ns();
    state.counters["access_ratio"] =
        static_cast<double>(lines.accesses) / static_cast<double>(floor.accesses);
  }
  state.SetLabel(std::string(times.datasheet));
}

void RegisterParts() {
  struct Run {
    const char* name;
    Fill fill;
    FloorOf floor;
  };
  static constexpr Run kRuns[] = {
      {"WriteAll", FillPattern, WriteAllFloor},
      {"OneWordWrite", OneWord, EraseAndReadFloor},
  };
  for (const Run& run : kRuns) {
    for (const DatasheetTimes& times : AllDatasheetTimes()) {
      for (std::string_view part : times.parts) {
        for (const char* port : {"LPT1", "COM1"}) {
          benchmark::RegisterBenchmark(
              (std::string(run.name) + "/" + std::string(part) + "/" + port).c_str(),
              [&times, &run, part, port](benchmark::State& state) {
                WriteCommand(state, times, part, port, run.fill, run.floor);
              })
              ->Iterations(1)
              ->Unit(benchmark::kMillisecond);
        }
      }
    }
  }
}

const bool registered = (RegisterParts(), true);

}  // namespace
