// How fast the simulated chips follow the socket pins: a whole 16F877A written in groups of
// eight and read back, as a programmer's simulation run would do it.
#include <benchmark/benchmark.h>

#include "sim/chip/ChipFactory.h"
#include "tests/sim/chip/TestProgrammer.h"

namespace {

void BM_Write877AProgramMemory(benchmark::State& state) {
  int64_t edges = 0;
  for (auto _ : state) {
    auto chip = MakePicChip("16F877A", {}, nullptr);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    for (uint32_t word = 0; word < 8192; ++word) {
      p.LoadProgram(static_cast<uint16_t>(word & 0x3FFF));
      if ((word & 7) == 7) {
        p.Command(0x18);
        p.WaitMs(1);
        p.Command(0x17);
      }
      p.Increment();
    }
    p.LeaveVppLow();
    p.EnterVddFirst();
    uint32_t sum = 0;
    for (uint32_t word = 0; word < 8192; ++word) {
      sum += p.ReadProgram();
      p.Increment();
    }
    benchmark::DoNotOptimize(sum);
    // Loads and reads take 22 clocks, commands 6; each clock is two edges.
    edges += 2 * (8192 * (22 + 6) + 1024 * 12 + 8192 * (22 + 6));
  }
  state.counters["edges/s"] =
      benchmark::Counter(static_cast<double>(edges), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Write877AProgramMemory)->Unit(benchmark::kMillisecond);

void BM_ReadDeviceId(benchmark::State& state) {
  auto chip = MakePicChip("16F88", {}, nullptr);
  TestProgrammer p(*chip);
  for (auto _ : state) {
    p.EnterVddFirst();
    p.LoadConfig(0x3FFF);
    p.Increment(6);
    benchmark::DoNotOptimize(p.ReadProgram());
    p.LeaveVppLow();
  }
}
BENCHMARK(BM_ReadDeviceId);

}  // namespace
