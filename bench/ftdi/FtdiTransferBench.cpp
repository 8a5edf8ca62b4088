// Erase + write all + verify of a whole chip through the FTDI backend on a made-up adapter
// whose every USB transfer costs a round trip (1 ms, a full-speed adapter behind a hub) on
// top of its bytes at the bit-bang rate: how many transfers the frames take and the time
// that models, against the floor of the programming-time benchmark, the least cycles the
// datasheets allow plus one byte a clock edge.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Alert.h"
#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "backend/ftdi/FtdiBackend.h"
#include "bench/icsp/BenchImage.h"
#include "bench/icsp/DatasheetTimes.h"
#include "icsp/CProgrammer.h"
#include "image/MemoryImage.h"
#include "port/VirtualClock.h"
#include "sim/chip/ChipFactory.h"
#include "tests/backend/ftdi/FakeFtdiDevice.h"

namespace {

constexpr int64_t kRoundTripNs = 1'000'000;

class SilentAlert : public Alert {
 public:
  void Show(std::string_view) override {}
};

double LeastCycleMs(const DatasheetTimes& times, const DeviceInfo& row) {
  const double programCycles = std::ceil(static_cast<double>(row.progSize) /
                                         static_cast<double>(times.programWordsPerCycle));
  return times.eraseMs + programCycles * times.programCycleMs +
         times.configCycles * times.configCycleMs +
         static_cast<double>(row.dataSize) * times.dataCycleMs;
}

int64_t ClockRises(const std::vector<LineSample>& lines) {
  int64_t rises = 0;
  bool clock = false;
  for (const LineSample& line : lines) {
    if (line.pins.clock && !clock) ++rises;
    clock = line.pins.clock;
  }
  return rises;
}

void WriteAllAndVerify(benchmark::State& state, std::string_view devName) {
  const DeviceInfo row = ShippedRow(devName);
  const DatasheetTimes* times = DatasheetTimesOf(devName);
  if (row.devName.empty() || times == nullptr) {
    state.SkipWithError("no such row");
    return;
  }
  for (auto _ : state) {
    std::string error;
    std::unique_ptr<SimChip> chip = MakeSimChip(devName, {}, &error);
    if (!chip) {
      state.SkipWithError(error.c_str());
      return;
    }
    FtdiSettings settings;
    auto host = std::make_unique<VirtualClock>();
    VirtualClock& clock = *host;
    auto fake = std::make_unique<FakeFtdiDevice>(clock, settings.wiring, chip.get(), kRoundTripNs);
    const FakeFtdiDevice& adapter = *fake;
    FtdiBackend backend(std::move(fake), std::move(host), settings);
    SilentAlert alert;
    CProgrammer programmer(backend.Io(), backend.Time(), alert);
    programmer.port.SetClkCycleTime(0);
    programmer.port.SelectPortByName("LPT1");
    MemoryImage image;
    image.AddDevice(row);
    image.SetCurrentDevice(0);
    FillPattern(image);

    const int64_t start = clock.Now();
    const int64_t transfersBefore = backend.Stream().Transfers();
    const int64_t bytesBefore = backend.Stream().BytesSent();
    programmer.EraseDevice(row);
    bool ok = programmer.WriteVerifyProgram(kWriteAfterErase, image);
    ok &= programmer.WriteVerifyData(kWriteAfterErase, image);
    ok &= programmer.WriteVerifyConfig(kWriteAfterErase, image);
    ok &= programmer.WriteVerifyProgram(kVerifyOnly, image);
    ok &= programmer.WriteVerifyData(kVerifyOnly, image);
    ok &= programmer.WriteVerifyConfig(kVerifyOnly, image);
    std::string flushError;
    backend.Io().Flush(&flushError);
    const int64_t end = clock.Now();
    if (!ok) {
      state.SkipWithError("the chip did not verify");
      return;
    }
    const double transfers = static_cast<double>(backend.Stream().Transfers() - transfersBefore);
    const double periodNs = static_cast<double>(backend.Stream().PeriodNs());
    const double floorNs = LeastCycleMs(*times, row) * 1e6 +
                           2.0 * static_cast<double>(ClockRises(adapter.Lines())) * periodNs;
    const double modelledNs = static_cast<double>(end - start);
    state.counters["transfers"] = transfers;
    state.counters["bytes"] = static_cast<double>(backend.Stream().BytesSent() - bytesBefore);
    state.counters["modelled_s"] = modelledNs / 1e9;
    state.counters["round_trips_s"] = transfers * static_cast<double>(kRoundTripNs) / 1e9;
    state.counters["floor_s"] = floorNs / 1e9;
    state.counters["ratio"] = modelledNs / floorNs;
  }
  state.SetLabel(std::string(times->datasheet));
}

// The parts the transfers were first measured on, and the first part of every other family
// the datasheet table has.
std::vector<std::string> BenchParts() {
  std::vector<std::string> parts = {"PIC16F877A", "PIC16F84A", "PIC16F628A", "PIC16F88"};
  std::set<int32_t> families;
  for (const std::string& part : parts) families.insert(ShippedRow(part).devType);
  for (const DatasheetTimes& times : AllDatasheetTimes()) {
    for (const std::string_view part : times.parts) {
      const DeviceInfo row = ShippedRow(part);
      if (!row.devName.empty() && families.insert(row.devType).second) parts.emplace_back(part);
    }
  }
  return parts;
}

void RegisterParts() {
  for (const std::string& part : BenchParts()) {
    benchmark::RegisterBenchmark(
        ("FtdiWriteAllAndVerify/" + part).c_str(),
        [part](benchmark::State& state) { WriteAllAndVerify(state, part); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
}

const bool registered = (RegisterParts(), true);

}  // namespace
