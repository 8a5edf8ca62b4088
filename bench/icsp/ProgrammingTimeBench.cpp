// The simulated time of erase + write all + verify for five parts, against the least the chip
// allows: the programming and erase cycles the algorithm runs, each at the device row's wait
// (the longest cycle time of the part's datasheets), plus one port access time for every
// port access. The ratio shows what the settle times and the wait polling add.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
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

class AccessCounter : public TraceSink {
 public:
  void OnAccess(const RegisterAccess&) override { ++accesses; }
  int64_t accesses = 0;
};

DeviceInfo Row(const std::string& devName) {
  for (const DeviceInfo& row : ReadDeviceRows(IniFile(TESVO_SOURCE_DIR "/tesvo.ini"))) {
    if (row.devName == devName) return row;
  }
  return {};
}

// Milliseconds of programming and erase cycles in erase + write all (mode 2) + verify.
int64_t CycleMs(const DeviceInfo& d, bool serial) {
  const int64_t words = d.progSize;
  const int64_t bytes = d.dataSize;
  switch (d.devType) {
    case 3:
      return 2 * d.waitTERA + words * d.waitTPROG + bytes * d.waittDPROG + 4 * d.waitTPROG +
             d.waitTPROG;
    case 5:
      return d.waitTERA + (words / 32) * 9 * d.waitTPROG + (bytes / 8) * 8 * 2 * d.waittDPROG +
             2 * d.waitTPROG + 2 * d.waitTPROG;
    case 6:
      return d.waitTERA + (words / 8) * d.waitTPROG + bytes * (serial ? d.waitTERA : d.waittDPROG) +
             2 * d.waitTPROG;
    default:
      return 3 * d.waitTERA + words * d.waitTPROG + bytes * d.waittDPROG + 5 * d.waitTPROG;
  }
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

void WriteAllAndVerify(benchmark::State& state, const std::string& devName, const char* port) {
  const DeviceInfo row = Row(devName);
  if (row.devName.empty()) {
    state.SkipWithError("no such row in tesvo.ini");
    return;
  }
  double virtualSeconds = 0;
  double leastSeconds = 0;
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

    AccessCounter counter;
    io.AddTraceSink(&counter);
    const int64_t start = clock.Now();
    programmer.EraseDevice(row.devType, row.waitTERA);
    bool ok = programmer.WriteVerifyProgram(kWriteAfterErase, image);
    ok &= programmer.WriteVerifyData(kWriteAfterErase, image);
    ok &= programmer.WriteVerifyConfig(kWriteAfterErase, image);
    ok &= programmer.WriteVerifyProgram(kVerifyOnly, image);
    ok &= programmer.WriteVerifyData(kVerifyOnly, image);
    ok &= programmer.WriteVerifyConfig(kVerifyOnly, image);
    const int64_t elapsedNs = clock.Now() - start;
    io.RemoveTraceSink(&counter);
    if (!ok) {
      state.SkipWithError("the chip did not verify");
      return;
    }
    virtualSeconds = static_cast<double>(elapsedNs) / 1e9;
    const int64_t leastNs =
        CycleMs(row, port[0] == 'C') * 1'000'000 + counter.accesses * SimPortIo::kDefaultAccessNs;
    leastSeconds = static_cast<double>(leastNs) / 1e9;
  }
  state.counters["virtual_s"] = virtualSeconds;
  state.counters["least_s"] = leastSeconds;
  state.counters["ratio"] = leastSeconds > 0 ? virtualSeconds / leastSeconds : 0;
}

void RegisterParts() {
  for (const char* part : {"PIC16F84A", "PIC16F628A", "PIC16F877", "PIC16F877A", "PIC16F88"}) {
    for (const char* port : {"LPT1", "COM1"}) {
      benchmark::RegisterBenchmark(
          (std::string("WriteAllAndVerify/") + part + "/" + port).c_str(),
          [part, port](benchmark::State& state) { WriteAllAndVerify(state, part, port); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

const bool registered = (RegisterParts(), true);

}  // namespace
