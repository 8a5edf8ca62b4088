// The simulated time of a write of the whole chip from a file of one program word, as the
// window's write button runs it (device-ID checks, erase, write, the two verify passes),
// against an erase plus one read of every word of the chip, and against the write of a full
// image. The goal is at most three times the erase and read.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "icsp/CProgrammer.h"
#include "icsp/ChipCommandRunner.h"
#include "image/MemoryImage.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "sim/chip/ChipFactory.h"

namespace {

class QuietAlert : public Alert {
 public:
  void Show(std::string_view) override {}
};

// One part of each family.
constexpr std::string_view kParts[] = {
    "PIC16F84A", "PIC16F628", "PIC16F628A", "PIC16F877", "PIC16F88",  "PIC16F877A", "PIC12F675",
    "PIC16F690", "PIC12F635", "PIC16F886",  "PIC16F819", "PIC16F716", "PIC16F77",   "PIC16F777",
};

DeviceInfo RowOf(std::string_view devName) {
  for (const DeviceInfo& row : ReadDeviceRows(IniFile(TESVO_SOURCE_DIR "/tesvo.ini"))) {
    if (row.devName == devName) return row;
  }
  return {};
}

// A fresh simulated chip in the programmer on `port`, on its own virtual clock.
struct Bench {
  Bench(std::string_view part, const char* port) {
    std::string error;
    chip = MakeSimChip(part, {}, &error);
    ready = chip && io.AttachProgrammer(port, chip.get());
    programmer.port.SetClkCycleTime(0);
    ready = ready && programmer.port.SelectPortByName(port);
    image.AddDevice(RowOf(part));
    image.SetCurrentDevice(0);
    image.config[0] = 0x3FF3;  // protection off on every family
  }

  double SecondsOf(ChipCommand command) {
    ChipCommandRunner runner(programmer, clock);
    const int64_t start = clock.Now();
    ok = runner.Run(command, image, nullptr).ok && ok;
    return static_cast<double>(clock.Now() - start) / 1e9;
  }

  double EraseAndReadSeconds() {
    const int64_t start = clock.Now();
    ok = programmer.EraseDevice(image.Current()) && ok;
    MemoryImage chipImage = image;
    programmer.ReadProgram(chipImage);
    programmer.ReadData(chipImage);
    programmer.ReadConfig(chipImage);
    return static_cast<double>(clock.Now() - start) / 1e9;
  }

  VirtualClock clock;
  std::unique_ptr<SimChip> chip;
  SimPortIo io{clock};
  QuietAlert alert;
  CProgrammer programmer{io, clock, alert};
  MemoryImage image;
  bool ready = false;
  bool ok = true;
};

void OneWordFile(benchmark::State& state, std::string_view part, const char* port) {
  for (auto _ : state) {
    Bench oneWord(part, port);
    if (!oneWord.ready || oneWord.image.Current().devName.empty()) {
      state.SkipWithError("no simulated chip or row for the part");
      return;
    }
    oneWord.image.program[0x10] = 0x1234;
    const double oneWordS = oneWord.SecondsOf(ChipCommand::kWriteAll);
    const double eraseReadS = oneWord.EraseAndReadSeconds();

    Bench full(part, port);
    for (int i = 0; i < full.image.ProgramWords(); ++i) {
      full.image.program[static_cast<size_t>(i)] = static_cast<uint16_t>((i * 7919 + 13) & 0x3FFF);
    }
    for (int i = 0; i < full.image.DataBytes(); ++i) {
      full.image.data[static_cast<size_t>(i)] = static_cast<uint16_t>((i * 31 + 5) & 0xFF);
    }
    const double fullS = full.SecondsOf(ChipCommand::kWriteAll);
    if (!oneWord.ok || !full.ok) {
      state.SkipWithError("a write did not verify");
      return;
    }
    state.counters["one_word_s"] = oneWordS;
    state.counters["erase_read_s"] = eraseReadS;
    state.counters["ratio"] = oneWordS / eraseReadS;
    state.counters["full_s"] = fullS;
    state.counters["of_full"] = oneWordS / fullS;
  }
}

void RegisterParts() {
  for (std::string_view part : kParts) {
    for (const char* port : {"LPT1", "COM1"}) {
      benchmark::RegisterBenchmark(
          ("OneWordFile/" + std::string(part) + "/" + port).c_str(),
          [part, port](benchmark::State& state) { OneWordFile(state, part, port); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

const bool registered = (RegisterParts(), true);

}  // namespace
