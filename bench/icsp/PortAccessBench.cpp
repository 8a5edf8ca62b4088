// Real CPU time of one port access through PortAccess on the simulated port, with a chip in
// the programmer's socket.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "port/PortAccess.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "sim/chip/ChipFactory.h"

namespace {

class SilentAlert : public Alert {
 public:
  void Show(std::string_view) override {}
};

struct Bench {
  explicit Bench(const char* portName) {
    std::string error;
    chip = MakeSimChip("16F877A", {}, &error);
    io.AttachProgrammer(portName, chip.get());
    port = std::make_unique<PortAccess>(io, clock, alert);
    port->SetClkCycleTime(0);
    port->SelectPortByName(portName);
    port->EnterProgramMode();
  }
  ~Bench() { port->ExitProgramMode(); }

  VirtualClock clock;
  std::unique_ptr<SimChip> chip;
  SimPortIo io{clock};
  SilentAlert alert;
  std::unique_ptr<PortAccess> port;
};

void OutputWrite(benchmark::State& state, const char* portName) {
  Bench bench(portName);
  uint8_t pattern = 0x08;
  for (auto _ : state) {
    bench.port->WriteOutput(pattern);
    pattern ^= 0x02;  // the clock toggles, so the chip sees every write
  }
  state.SetItemsProcessed(state.iterations());
}

void DataBitRead(benchmark::State& state, const char* portName) {
  Bench bench(portName);
  for (auto _ : state) benchmark::DoNotOptimize(bench.port->ReadDataBit());
  state.SetItemsProcessed(state.iterations());
}

// A whole read frame: 61 port accesses.
void ReadFrame(benchmark::State& state, const char* portName) {
  Bench bench(portName);
  for (auto _ : state) benchmark::DoNotOptimize(bench.port->ReadCommandData(4));
  state.SetItemsProcessed(state.iterations() * 61);
}

BENCHMARK_CAPTURE(OutputWrite, parallel, "LPT1");
BENCHMARK_CAPTURE(OutputWrite, serial, "COM1");
BENCHMARK_CAPTURE(DataBitRead, parallel, "LPT1");
BENCHMARK_CAPTURE(DataBitRead, serial, "COM1");
BENCHMARK_CAPTURE(ReadFrame, parallel, "LPT1");
BENCHMARK_CAPTURE(ReadFrame, serial, "COM1");

}  // namespace
