// The simulated time of erase + write all + verify for every part with datasheet times, on a
// parallel and a serial port, against a floor from outside the program: the least cycles a
// whole-chip write needs at the datasheets' cycle times (bench/icsp/DatasheetTimes.cpp), plus
// one port access time for each access the frames' waveforms need (a write per clock edge,
// a read per data bit sampled).
//
// Besides the ratio it shows what the algorithm itself fixes, measured on the lines: the
// settles (the lines at rest between passes, the wait after VPP before the first clock) and
// the cycle waits beyond the datasheet's (erases and cycles the algorithm runs on top of the
// least ones, such as the row erases after a chip erase, and the waits rounded up to whole
// milliseconds). "rest_ratio" is the ratio with both taken out: the frames and the waits'
// polling.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "bench/icsp/DatasheetTimes.h"
#include "icsp/CProgrammer.h"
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
    if (sample.dataIn) ++dataSamples;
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
    if (clockEdge && sample.pins.clock) ++clockRises;
    last_ = sample.pins;
    lastNs_ = sample.ns;
  }

  // The time after the last change, up to `endNs`.
  void Finish(int64_t endNs) {
    if (!last_.vpp) settleNs += endNs - lastNs_;
    lastNs_ = endNs;
  }

  int64_t accesses = 0;
  int64_t clockRises = 0;
  int64_t dataSamples = 0;
  int64_t settleNs = 0;
  int64_t cycleWaitNs = 0;

 private:
  PinLevels last_{};
  int64_t lastNs_;
  bool awaitingFirstClock_ = false;
};

DeviceInfo Row(std::string_view devName) {
  for (const DeviceInfo& row : ReadDeviceRows(IniFile(TESVO_SOURCE_DIR "/tesvo.ini"))) {
    if (row.devName == devName) return row;
  }
  return {};
}

// Milliseconds of cycles a whole-chip write of `row`'s sizes needs at the least.
double LeastCycleMs(const DatasheetTimes& times, const DeviceInfo& row) {
  const double programCycles = std::ceil(static_cast<double>(row.progSize) /
                                         static_cast<double>(times.programWordsPerCycle));
  return times.eraseMs + (programCycles + times.configCycles) * times.programCycleMs +
         static_cast<double>(row.dataSize) * times.dataCycleMs;
}

void FillPattern(MemoryImage& image) {
  for (int i = 0; i < image.ProgramWords(); ++i) {
    image.program[static_cast<size_t>(i)] = static_cast<uint16_t>((i * 7919 + 13) & 0x3FFF);
  }
  for (int i = 0; i < image.DataBytes(); ++i) {
    image.data[static_cast<size_t>(i)] = static_cast<uint16_t>((i * 31 + 5) & 0xFF);
  }
  image.userId = {1, 2, 3, 4};
  image.config[0] = 0x3FF3;
  image.config[1] = image.ConfigWords() == 2 ? 0x3FFC : MemoryImage::kBlankConfig;
}

void WriteAllAndVerify(benchmark::State& state, const DatasheetTimes& times,
                       std::string_view devName, const char* port) {
  const DeviceInfo row = Row(devName);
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
    FillPattern(image);

    const int64_t start = clock.Now();
    LineTimes lines(start);
    io.AddTraceSink(&lines);
    programmer.EraseDevice(row.devType, row.waitTERA);
    bool ok = programmer.WriteVerifyProgram(kWriteAfterErase, image);
    ok &= programmer.WriteVerifyData(kWriteAfterErase, image);
    ok &= programmer.WriteVerifyConfig(kWriteAfterErase, image);
    ok &= programmer.WriteVerifyProgram(kVerifyOnly, image);
    ok &= programmer.WriteVerifyData(kVerifyOnly, image);
    ok &= programmer.WriteVerifyConfig(kVerifyOnly, image);
    const int64_t end = clock.Now();
    lines.Finish(end);
    io.RemoveTraceSink(&lines);
    if (!ok) {
      state.SkipWithError("the chip did not verify");
      return;
    }
    const double accessNs = static_cast<double>(SimPortIo::kDefaultAccessNs);
    const double leastAccesses = static_cast<double>(2 * lines.clockRises + lines.dataSamples);
    const double cycleNs = LeastCycleMs(times, row) * 1e6;
    const double floorNs = cycleNs + leastAccesses * accessNs;
    const double elapsedNs = static_cast<double>(end - start);
    const double settleNs = static_cast<double>(lines.settleNs);
    const double extraCycleNs = static_cast<double>(lines.cycleWaitNs) - cycleNs;
    state.counters["virtual_s"] = elapsedNs / 1e9;
    state.counters["floor_s"] = floorNs / 1e9;
    state.counters["ratio"] = elapsedNs / floorNs;
    state.counters["settle_s"] = settleNs / 1e9;
    state.counters["extra_cycles_s"] = extraCycleNs / 1e9;
    state.counters["rest_ratio"] = (elapsedNs - settleNs - extraCycleNs) / floorNs;
    state.counters["access_ratio"] = static_cast<double>(lines.accesses) / leastAccesses;
  }
  state.SetLabel(std::string(times.datasheet));
}

void RegisterParts() {
  for (const DatasheetTimes& times : AllDatasheetTimes()) {
    for (std::string_view part : times.parts) {
      for (const char* port : {"LPT1", "COM1"}) {
        benchmark::RegisterBenchmark(
            ("WriteAllAndVerify/" + std::string(part) + "/" + port).c_str(),
            [&times, part, port](benchmark::State& state) {
              WriteAllAndVerify(state, times, part, port);
            })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
}

const bool registered = (RegisterParts(), true);

}  // namespace
