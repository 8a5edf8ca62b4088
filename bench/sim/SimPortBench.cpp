// Real time the simulator spends per port access, per clock edge into a chip, and on a whole
// 16F877A write on the virtual clock.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Alert.h"
#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "icsp/CProgrammer.h"
#include "image/MemoryImage.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "sim/chip/ChipFactory.h"

namespace {

constexpr uint16_t kLpt1 = 0x378;

struct Bench {
  explicit Bench(int64_t readStepNs = VirtualClock::kDefaultReadStepNs) : clock(readStepNs) {
    std::string error;
    chip = MakeSimChip("16F877A", {}, &error);
    io.AttachProgrammer("LPT1", chip.get());
    io.Claim("LPT1", kLpt1);
  }
  VirtualClock clock;
  std::unique_ptr<SimChip> chip;
  SimPortIo io{clock};
};

// A write that changes no pin: the register file, the trace fan-out and the clock.
void BM_OutWithoutPinChange(benchmark::State& state) {
  Bench bench;
  bench.io.Out(kLpt1, 0x34);
  for (auto _ : state) bench.io.Out(kLpt1, 0x34);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OutWithoutPinChange);

// A read of the status register: the chip is asked for its data output.
void BM_InSamplingTheDataLine(benchmark::State& state) {
  Bench bench;
  bench.io.Out(kLpt1, 0x0C);
  for (auto _ : state) benchmark::DoNotOptimize(bench.io.In(kLpt1 + 1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InSamplingTheDataLine);

// One clock edge into a chip in programming mode: the write and the chip's ICSP receiver.
void BM_ClockEdgeIntoTheChip(benchmark::State& state) {
  Bench bench;
  bench.io.Out(kLpt1, 0x34);
  bench.clock.Advance(1'000'000);
  bench.io.Out(kLpt1, 0x24);
  bench.io.Out(kLpt1, 0x08);
  bool high = false;
  for (auto _ : state) {
    high = !high;
    bench.io.Out(kLpt1, high ? 0x0A : 0x08);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClockEdgeIntoTheChip);

class QuietAlert : public Alert {
 public:
  void Show(std::string_view) override {}
};

// Erase and write all of a 16F877A with the shipped row; prints the virtual seconds the
// operation would take on the port.
void BM_Full16F877AWrite(benchmark::State& state) {
  const DeviceList rows = ReadDeviceRows(IniFile(TESVO_BENCH_SOURCE_DIR "/tesvo.ini"));
  DeviceInfo row;
  for (const DeviceInfo& candidate : rows) {
    if (candidate.devName == "PIC16F877A") row = candidate;
  }
  MemoryImage image;
  image.AddDevice(row);
  image.SetCurrentDevice(0);
  double virtualSeconds = 0;
  bool ok = true;
  for (auto _ : state) {
    Bench bench(state.range(0));
    QuietAlert alert;
    CProgrammer programmer(bench.io, bench.clock, alert);
    programmer.port.SetClkCycleTime(0);
    programmer.port.SelectPortByName("LPT1");
    ok = ok && programmer.EraseDevice(row) &&
         programmer.WriteVerifyProgram(kWriteAfterErase, image) &&
         programmer.WriteVerifyData(kWriteAfterErase, image) &&
         programmer.WriteVerifyConfig(kWriteAfterErase, image);
    virtualSeconds = static_cast<double>(bench.clock.Now()) / 1e9;
  }
  state.counters["virtual_s"] = virtualSeconds;
  state.counters["verified"] = ok ? 1 : 0;
}
BENCHMARK(BM_Full16F877AWrite)
    ->ArgName("readStepNs")
    ->Arg(100)
    ->Arg(VirtualClock::kDefaultReadStepNs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
