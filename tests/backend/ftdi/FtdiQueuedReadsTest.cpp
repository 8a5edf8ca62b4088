// The verify and read passes on the FTDI adapter queue their read frames, so that many words
// come back in one USB transfer: the words compared are still those a read at a time gives,
// the first failing address the same, a chip that goes silent inside a batch still fails the
// command, and a stop inside a batch still reports the position the parallel port reports.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PortStop.h"
#include "backend/RestingPortIo.h"
#include "backend/ftdi/FtdiBackend.h"
#include "icsp/CProgrammer.h"
#include "icsp/ChipCommandRunner.h"
#include "icsp/ChipCommandTexts.h"
#include "icsp/CommandPosition.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/PicChip.h"
#include "tests/backend/ParallelReference.h"
#include "tests/backend/ftdi/FakeFtdiDevice.h"
#include "tests/support/FakePort.h"
#include "tests/support/SimRig.h"

namespace {

constexpr size_t kBatch = PortAccess::kQueuedReadFrames;

// Passes every access on, and asks the port to stop once `stopAfter` writes have gone out:
// under a RestingPortIo the next write then throws, at the same frame on every backend.
class WriteCounter : public PortIo {
 public:
  explicit WriteCounter(PortIo& port) : port_(port) {}
  bool Claim(std::string_view name, uint16_t base) override { return port_.Claim(name, base); }
  void Release() override { port_.Release(); }
  bool Claimed() const override { return port_.Claimed(); }
  bool NeedsPortGrant() const override { return port_.NeedsPortGrant(); }
  uint8_t In(uint16_t address) override { return port_.In(address); }
  void InLater(uint16_t address, uint8_t* into) override { port_.InLater(address, into); }
  void Settle() override { port_.Settle(); }
  bool Answered() const override { return port_.Answered(); }
  bool Flush(std::string* error) override { return port_.Flush(error); }
  void Out(uint16_t address, uint8_t value) override {
    port_.Out(address, value);
    if (++writes == stopAfter) RequestPortStop(kStopByUser);
  }

  int64_t writes = 0;
  int64_t stopAfter = -1;

 private:
  PortIo& port_;
};

enum class Wire { kParallelPort, kAdapter };

// `part`'s chip in the programmer on LPT1 of the simulated port, or on the FTDI adapter, with
// the port as the programs have it (RestingPortIo) over a write counter.
struct Rig {
  Rig(Wire wire, std::string_view part, const SimChipOptions& options = {},
      const LineFaults& faults = {}) {
    std::string error;
    chip = MakePicChip(part, options, &error);
    EXPECT_NE(chip, nullptr) << error;
    PortIo* port = &sim;
    TimeSource* time = &simClock;
    if (wire == Wire::kAdapter) {
      auto host = std::make_unique<VirtualClock>();
      auto fake = std::make_unique<FakeFtdiDevice>(*host, FtdiSettings::DefaultFtdiWiring(),
                                                   chip.get(), 0, faults);
      device = fake.get();
      adapter = std::make_unique<FtdiBackend>(std::move(fake), std::move(host), FtdiSettings{});
      port = &adapter->Io();
      time = &adapter->Time();
    } else {
      EXPECT_TRUE(sim.AttachProgrammer("LPT1", chip.get(), faults));
    }
    counter = std::make_unique<WriteCounter>(*port);
    io = std::make_unique<RestingPortIo>(*counter);
    clock = time;
    programmer = std::make_unique<CProgrammer>(*io, *time, alert);
    programmer->port.SetClkCycleTime(0);
    EXPECT_TRUE(programmer->port.SelectPortByName("LPT1"));
    image.AddDevice(ShippedRow(std::string("PIC") + std::string(part)));
    image.SetCurrentDevice(0);
  }

  int64_t Transfers() const { return device != nullptr ? device->Transfers() : 0; }

  std::unique_ptr<PicChip> chip;
  VirtualClock simClock;
  SimPortIo sim{simClock};
  FakeFtdiDevice* device = nullptr;
  std::unique_ptr<FtdiBackend> adapter;
  std::unique_ptr<WriteCounter> counter;
  std::unique_ptr<RestingPortIo> io;
  TimeSource* clock = nullptr;
  RecordingAlert alert;
  std::unique_ptr<CProgrammer> programmer;
  MemoryImage image;
};

// The chip holds the image's program memory, data EEPROM, user IDs and configuration words.
void Load(PicChip& chip, const MemoryImage& image) {
  for (int w = 0; w < image.ConfigWords(); ++w) {
    chip.Memory().Set(ChipArea::kConfig, static_cast<uint32_t>(0x2007 + w),
                      image.config[static_cast<size_t>(w)]);
  }
  for (int i = 0; i < image.ProgramWords(); ++i) {
    chip.Memory().Set(ChipArea::kProgram, static_cast<uint32_t>(i),
                      image.program[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < image.DataBytes(); ++i) {
    chip.Memory().Set(ChipArea::kData, static_cast<uint32_t>(i),
                      image.data[static_cast<size_t>(i)]);
  }
  for (size_t k = 0; k < image.userId.size(); ++k) {
    chip.Memory().Set(ChipArea::kConfig, static_cast<uint32_t>(0x2000 + k), image.userId[k]);
  }
}

struct PassCase {
  std::string name;
  // What the pass does, on a chip that holds the image (blank for an erase check); true
  // where it found what it should.
  std::function<bool(CProgrammer&, const MemoryImage&)> run;
  bool blankChip = false;
  int64_t locations = 0;  // read in all, over `passes` passes
  int64_t passes = 1;
};

class QueuedPassTest : public testing::TestWithParam<PassCase> {};

// A whole pass costs a transfer for each batch of read frames and one or two to enter and
// leave programming mode, where a read at a time cost one transfer a location.
TEST_P(QueuedPassTest, TakesATransferABatchAndFindsWhatAReadAtATimeFinds) {
  const PassCase& pass = GetParam();
  Rig rig(Wire::kAdapter, "16F877A");
  rig.image = PatternFor(rig.image.Current());
  if (!pass.blankChip) Load(*rig.chip, rig.image);
  const int64_t before = rig.Transfers();
  EXPECT_TRUE(pass.run(*rig.programmer, rig.image));
  const int64_t batches =
      (pass.locations + static_cast<int64_t>(kBatch) - 1) / static_cast<int64_t>(kBatch);
  EXPECT_LE(rig.Transfers() - before, batches + 2 * pass.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, QueuedPassTest,
    testing::Values(PassCase{.name = "VerifyProgram",
                             .run =
                                 [](CProgrammer& p, const MemoryImage& image) {
                                   return p.WriteVerifyProgram(kVerifyOnly, image);
                                 },
                             .locations = 8192},
                    PassCase{.name = "ReadProgram",
                             .run =
                                 [](CProgrammer& p, const MemoryImage& image) {
                                   MemoryImage back = image;
                                   back.program.fill(0);
                                   p.ReadProgram(back);
                                   return back.program == image.program;
                                 },
                             .locations = 8192},
                    PassCase{.name = "VerifyData",
                             .run =
                                 [](CProgrammer& p, const MemoryImage& image) {
                                   return p.WriteVerifyData(kVerifyOnly, image);
                                 },
                             .locations = 256},
                    PassCase{.name = "ReadData",
                             .run =
                                 [](CProgrammer& p, const MemoryImage& image) {
                                   MemoryImage back = image;
                                   back.data.fill(0);
                                   p.ReadData(back);
                                   return back.data == image.data;
                                 },
                             .locations = 256},
                    PassCase{.name = "ReadConfig",
                             .run =
                                 [](CProgrammer& p, const MemoryImage& image) {
                                   MemoryImage back = image;
                                   back.userId.fill(0);
                                   p.ReadConfig(back);
                                   return back.userId == image.userId;
                                 },
                             .locations = 5},
                    PassCase{
                        .name = "EraseCheck",
                        .run = [](CProgrammer& p,
                                  const MemoryImage& image) { return p.FirstUnerased(image).ok; },
                        .blankChip = true,
                        .locations = 8192 + 256 + 5,
                        .passes = 3}),
    [](const testing::TestParamInfo<PassCase>& info) { return info.param.name; });

// Word by word, each word's read-back goes out with the wait of the next word's cycle, where
// it once took a transfer of its own after it.
TEST(QueuedPassTest, AWordByWordWriteTakesATransferAWord) {
  Rig rig(Wire::kAdapter, "16F84A");
  rig.image = PatternFor(rig.image.Current());
  ASSERT_TRUE(rig.programmer->EraseDevice(rig.image.Current()));
  const int64_t before = rig.Transfers();
  EXPECT_TRUE(rig.programmer->WriteVerifyProgram(kWriteAfterErase, rig.image));
  EXPECT_LE(rig.Transfers() - before, rig.image.ProgramWords() + 2);
  EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, 1023), rig.image.program[1023]);
}

// Every area outcome of a command.
class AreaOutcomes : public ChipCommandListener {
 public:
  void AfterArea(const AreaOutcome& area) override { areas.push_back(area); }
  std::vector<AreaOutcome> areas;
};

// Cells that differ in the middle of the second batch of program memory, and in data EEPROM:
// each area names its lowest one, as on the parallel port.
TEST(QueuedPassTest, AVerifyNamesTheFirstFailingAddressOfTheBatch) {
  std::vector<std::vector<AreaOutcome>> outcomes;
  for (const Wire wire : {Wire::kParallelPort, Wire::kAdapter}) {
    Rig rig(wire, "16F877A");
    rig.image = PatternFor(rig.image.Current());
    ASSERT_TRUE(WriteAll(*rig.programmer, rig.image));
    for (const uint32_t address : {0x1F0u, 0x12Cu, 0x12Du}) {
      rig.chip->Memory().Set(ChipArea::kProgram, address, 0x0000);
    }
    rig.chip->Memory().Set(ChipArea::kData, 0x85,
                           static_cast<uint16_t>(~rig.image.data[0x85] & 0xFF));
    ChipCommandRunner runner(*rig.programmer, *rig.clock);
    AreaOutcomes listener;
    const ChipOutcome outcome = runner.Run(ChipCommand::kVerify, rig.image, &listener);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.fault, ChipFault::kNone);
    EXPECT_EQ(outcome.firstFailAddress, 0x12C);
    ASSERT_EQ(listener.areas.size(), 3u);
    EXPECT_NE(chip_texts::FailureText(ChipCommand::kVerify, listener.areas[0], true)
                  .find("アドレス:012cH"),
              std::string::npos);
    EXPECT_EQ(listener.areas[1].firstFail, 0x85);
    EXPECT_TRUE(listener.areas[2].ok);
    outcomes.push_back(listener.areas);
  }
  for (size_t i = 0; i < outcomes[0].size(); ++i) {
    EXPECT_EQ(outcomes[1][i].ok, outcomes[0][i].ok) << i;
    EXPECT_EQ(outcomes[1][i].firstFail, outcomes[0][i].firstFail) << i;
  }
}

// An erase check stops at the first location that is not blank, inside its batch.
TEST(QueuedPassTest, AnEraseCheckNamesTheFirstUnerasedLocationOfTheBatch) {
  for (const Wire wire : {Wire::kParallelPort, Wire::kAdapter}) {
    SCOPED_TRACE(wire == Wire::kAdapter ? "on the adapter" : "on LPT1");
    Rig rig(wire, "16F877A");
    for (const uint32_t address : {0x1F0u, 0x12Cu}) {
      rig.chip->Memory().Set(ChipArea::kProgram, address, 0x0000);
    }
    rig.chip->Memory().Set(ChipArea::kData, 0x85, 0x00);
    const AreaOutcome program = rig.programmer->FirstUnerased(rig.image);
    EXPECT_EQ(program.area, MemoryArea::kProgram);
    EXPECT_EQ(program.firstFail, 0x12C);
    rig.chip->Memory().Set(ChipArea::kProgram, 0x12C, 0x3FFF);
    rig.chip->Memory().Set(ChipArea::kProgram, 0x1F0, 0x3FFF);
    const AreaOutcome data = rig.programmer->FirstUnerased(rig.image);
    EXPECT_EQ(data.area, MemoryArea::kData);
    EXPECT_EQ(data.firstFail, 0x85);
  }
}

// A noisy line misreads sound cells, which the verify's read-backs then fail at; the address
// named is still the first cell the chip holds otherwise, found in batches of queued reads and
// read again where one differs. Where that cell lies deep in program memory the search costs a
// few transfers a batch, not one a location.
TEST(QueuedPassTest, AFailureNamesTheFirstCellTheChipHoldsOtherwiseInFewTransfers) {
  SimChipOptions stuck;
  stuck.stuckCells = {{.area = ChipArea::kProgram, .address = 0x1F00, .value = 0x0000},
                      {.area = ChipArea::kProgram, .address = 0x1F40, .value = 0x0000},
                      {.area = ChipArea::kData, .address = 0xC1, .value = 0x00}};
  for (const double flipRate : {0.0, 0.003}) {
    for (const Wire wire : {Wire::kParallelPort, Wire::kAdapter}) {
      SCOPED_TRACE(std::to_string(flipRate) +
                   (wire == Wire::kAdapter ? " on the adapter" : " on LPT1"));
      LineFaults noisy;
      noisy.flipRate = flipRate;
      noisy.seed = 11;
      Rig rig(wire, "16F877A", stuck, noisy);
      rig.image = PatternFor(rig.image.Current());
      ChipCommandRunner runner(*rig.programmer, *rig.clock);
      AreaOutcomes areas;
      const int64_t before = rig.Transfers();
      runner.Run(ChipCommand::kWriteAll, rig.image, &areas);
      ASSERT_EQ(areas.areas.size(), 3u);
      EXPECT_EQ(areas.areas[0].firstFail, 0x1F00);
      EXPECT_EQ(areas.areas[1].firstFail, 0xC1);
      if (wire == Wire::kAdapter) {
        EXPECT_LT(rig.Transfers() - before, 0x1F00 / 16);
      }
    }
  }
}

// The time on the programmer's clock at which the command's program-memory area starts.
class ProgramAreaStart : public ChipCommandListener {
 public:
  explicit ProgramAreaStart(TimeSource& clock) : clock_(clock) {}
  bool BeforeArea(MemoryArea area) override {
    if (area == MemoryArea::kProgram && !ns) ns = clock_.Counter();
    return true;
  }
  std::optional<int64_t> ns;

 private:
  TimeSource& clock_;
};

// The power goes 30 ms into the pass over program memory, a batch and more in on the adapter:
// the words after it read as the undriven line, and the command fails as it does on the
// parallel port, a verify because its pass ended without the chip, a read because its two
// passes disagree first. Nothing of the silent chip is taken.
TEST(QueuedPassTest, AChipThatGoesSilentInsideABatchFailsTheCommand) {
  struct SilentCase {
    ChipCommand command;
    ChipFault fault;
  };
  for (const SilentCase silent : {SilentCase{ChipCommand::kVerify, ChipFault::kPassUnanswered},
                                  SilentCase{ChipCommand::kRead, ChipFault::kUnsteadyRead}}) {
    for (const Wire wire : {Wire::kParallelPort, Wire::kAdapter}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(silent.command)) +
                   (wire == Wire::kAdapter ? " on the adapter" : " on LPT1"));
      std::optional<int64_t> start;
      {
        Rig rig(wire, "16F877A");
        rig.image = PatternFor(rig.image.Current());
        Load(*rig.chip, rig.image);
        ChipCommandRunner runner(*rig.programmer, *rig.clock);
        ProgramAreaStart listener(*rig.clock);
        ASSERT_TRUE(runner.Run(silent.command, rig.image, &listener).ok);
        start = listener.ns;
      }
      ASSERT_TRUE(start);
      constexpr int64_t kIntoThePassNs = 30'000'000;
      SimChipOptions silentInside;
      silentInside.powerLossAtNs = *start + kIntoThePassNs;
      Rig rig(wire, "16F877A", silentInside);
      rig.image = PatternFor(rig.image.Current());
      Load(*rig.chip, rig.image);
      MemoryImage image = rig.image;
      if (silent.command == ChipCommand::kRead) image.program.fill(0);
      ChipCommandRunner runner(*rig.programmer, *rig.clock);
      AreaOutcomes areas;
      const ChipOutcome outcome = runner.Run(silent.command, image, &areas);
      EXPECT_FALSE(outcome.ok);
      EXPECT_EQ(outcome.fault, silent.fault);
      if (silent.command == ChipCommand::kVerify) {
        ASSERT_FALSE(areas.areas.empty());
        EXPECT_FALSE(areas.areas[0].ok) << "the words after the loss read blank";
      } else {
        EXPECT_EQ(image.program[0], 0) << "nothing of a silent chip is taken";
      }
    }
  }
}

// A stop at several writes into one location's frames, a batch and more into program
// memory: the position the command reports is the parallel port's.
TEST(QueuedPassTest, AStopInsideABatchReportsThePositionOfTheParallelPort) {
  struct Clear {
    ~Clear() { ClearPortStop(); }
  } clear;
  // The writes before the verify's pass over program memory reaches location 300.
  int64_t atLocation300 = 0;
  {
    Rig rig(Wire::kParallelPort, "16F877A");
    rig.image = PatternFor(rig.image.Current());
    Load(*rig.chip, rig.image);
    struct Watch : ProgressListener {
      void OnProgress(ProgressArea area, int done, int) override {
        if (area == ProgressArea::Program && done == 300 && writes == 0) writes = counter->writes;
      }
      WriteCounter* counter = nullptr;
      int64_t writes = 0;
    } watch;
    watch.counter = rig.counter.get();
    rig.programmer->SetProgressListener(&watch);
    ChipCommandRunner runner(*rig.programmer, *rig.clock);
    ASSERT_TRUE(runner.Run(ChipCommand::kVerify, rig.image, nullptr).ok);
    atLocation300 = watch.writes;
  }
  ASSERT_GT(atLocation300, 0);
  // A read frame is 47 writes, the increment after it 13.
  for (const int64_t into : {1, 30, 47, 50, 60, 61}) {
    SCOPED_TRACE(into);
    std::vector<std::string> where;
    for (const Wire wire : {Wire::kParallelPort, Wire::kAdapter}) {
      ClearPortStop();
      Rig rig(wire, "16F877A");
      rig.image = PatternFor(rig.image.Current());
      Load(*rig.chip, rig.image);
      CommandPosition position;
      position.Expect(ChipCommand::kVerify, rig.image.ProgramWords(), rig.image.DataBytes());
      rig.programmer->SetProgressListener(&position);
      rig.counter->stopAfter = atLocation300 + into;
      ChipCommandRunner runner(*rig.programmer, *rig.clock);
      EXPECT_THROW(runner.Run(ChipCommand::kVerify, rig.image, nullptr), PortStopped);
      where.push_back(position.Unfinished());
    }
    EXPECT_EQ(where[1], where[0]);
    EXPECT_TRUE(where[0] == "in program memory at address 012cH" ||
                where[0] == "in program memory at address 012dH")
        << where[0];
  }
}

}  // namespace
