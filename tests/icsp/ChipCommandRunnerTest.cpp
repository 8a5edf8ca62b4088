// The chip commands shared by the window and tesvo-cli, on simulated chips.

#include "icsp/ChipCommandRunner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "icsp/ChipCommandTexts.h"
#include "tests/support/SimRig.h"

namespace {

// A 16F877A on LPT1 whose program word 0x1A3 and data byte 0x21 hold 0 whatever is written.
SimChipOptions StuckCells() {
  SimChipOptions options;
  options.stuckCells = {{.area = ChipArea::kProgram, .address = 0x1A3, .value = 0},
                        {.area = ChipArea::kData, .address = 0x21, .value = 0}};
  return options;
}

// Notes what the command told it; leaves out the areas named in `refuse`.
class NotingListener : public ChipCommandListener {
 public:
  explicit NotingListener(std::vector<MemoryArea> refuse = {}) : refuse_(std::move(refuse)) {}
  bool BeforeArea(MemoryArea area) override {
    before.push_back(area);
    for (MemoryArea refused : refuse_) {
      if (refused == area) return false;
    }
    return true;
  }
  void AfterArea(const AreaOutcome& outcome) override { after.push_back(outcome); }

  std::vector<MemoryArea> before;
  std::vector<AreaOutcome> after;

 private:
  std::vector<MemoryArea> refuse_;
};

struct Rig {
  Rig() : sim("PIC16F877A", "LPT1", {}, StuckCells()), runner(*sim.programmer, sim.clock) {
    sim.Use(ShippedRow("PIC16F877A"));
    FillPattern(sim.image, 5);
  }
  double Now() { return static_cast<double>(sim.clock.Counter()) / 1e9; }

  SimRig sim;
  ChipCommandRunner runner;
};

TEST(ChipCommandRunnerTest, WriteAllRunsEveryAreaAndKeepsTheFirstFailure) {
  Rig rig;
  NotingListener listener;
  const ChipOutcome outcome = rig.runner.Run(ChipCommand::kWriteAll, rig.sim.image, &listener);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.failedArea, MemoryArea::kProgram);
  EXPECT_EQ(outcome.firstFailAddress, 0x1A3);
  ASSERT_EQ(listener.after.size(), 3u);
  EXPECT_EQ(listener.after[1].area, MemoryArea::kData);
  EXPECT_FALSE(listener.after[1].ok);
  EXPECT_EQ(listener.after[1].firstFail, 0x21);
  EXPECT_TRUE(listener.after[2].ok) << "the configuration area is written after both failures";
  // The chip holds the file everywhere else.
  const ChipMemory& memory = rig.sim.chip->Memory();
  EXPECT_EQ(memory.Get(ChipArea::kProgram, 0x1A4), rig.sim.image.program[0x1A4]);
  EXPECT_EQ(memory.Get(ChipArea::kData, 0x22), rig.sim.image.data[0x22]);

  const ChipOutcome verify = rig.runner.Run(ChipCommand::kVerify, rig.sim.image, nullptr);
  EXPECT_EQ(verify.failedArea, MemoryArea::kProgram);
  EXPECT_EQ(verify.firstFailAddress, 0x1A3);
}

TEST(ChipCommandRunnerTest, EachCommandRunsItsOwnAreas) {
  struct Case {
    ChipCommand command;
    std::vector<MemoryArea> areas;
  };
  using A = MemoryArea;
  const Case cases[] = {
      {ChipCommand::kWriteAll, {A::kProgram, A::kData, A::kConfig}},
      {ChipCommand::kWriteProgram, {A::kProgram}},
      {ChipCommand::kWriteData, {A::kData}},
      {ChipCommand::kWriteConfig, {A::kConfig}},
      {ChipCommand::kVerify, {A::kProgram, A::kData, A::kConfig}},
      {ChipCommand::kRead, {A::kProgram, A::kData, A::kConfig}},
      {ChipCommand::kErase, {}},
  };
  for (const Case& c : cases) {
    Rig rig;
    NotingListener listener;
    rig.runner.Run(c.command, rig.sim.image, &listener);
    EXPECT_EQ(listener.before, c.areas) << static_cast<int>(c.command);
    EXPECT_EQ(listener.after.size(), c.areas.size()) << static_cast<int>(c.command);
  }
}

TEST(ChipCommandRunnerTest, SingleAreaWriteLeavesTheOtherAreasAndDoesNotErase) {
  Rig rig;
  rig.sim.image.data[0x21] = 0;  // what the stuck byte holds
  ASSERT_TRUE(rig.runner.Run(ChipCommand::kWriteData, rig.sim.image, nullptr).ok);
  const ChipOutcome program = rig.runner.Run(ChipCommand::kWriteProgram, rig.sim.image, nullptr);
  EXPECT_EQ(program.failedArea, MemoryArea::kProgram);
  EXPECT_EQ(program.firstFailAddress, 0x1A3);
  EXPECT_EQ(rig.sim.chip->Memory().Get(ChipArea::kData, 0), rig.sim.image.data[0])
      << "the data written before stays: nothing was erased";
}

TEST(ChipCommandRunnerTest, ReadBringsTheChipIntoTheImage) {
  Rig rig;
  rig.runner.Run(ChipCommand::kWriteAll, rig.sim.image, nullptr);
  const MemoryImage written = rig.sim.image;
  rig.sim.image.program.fill(0);
  rig.sim.image.data.fill(0);
  const ChipOutcome read = rig.runner.Run(ChipCommand::kRead, rig.sim.image, nullptr);
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(rig.sim.image.program[0x1A3], 0);
  EXPECT_EQ(rig.sim.image.program[0x1A4], written.program[0x1A4]);
  EXPECT_EQ(rig.sim.image.data[0x22], written.data[0x22]);
  EXPECT_EQ(rig.sim.image.userId, written.userId);
}

TEST(ChipCommandRunnerTest, AnAreaTheFrontEndRefusesFailsWithoutTouchingTheChip) {
  Rig rig;
  NotingListener listener({MemoryArea::kProgram});
  const ChipOutcome outcome = rig.runner.Run(ChipCommand::kWriteAll, rig.sim.image, &listener);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.failedArea, MemoryArea::kProgram);
  EXPECT_EQ(outcome.firstFailAddress, -1);
  ASSERT_EQ(listener.after.size(), 2u) << "the other areas still run";
  EXPECT_EQ(listener.after[0].area, MemoryArea::kData);
  EXPECT_EQ(rig.sim.chip->Memory().Get(ChipArea::kProgram, 0), 0x3FFF) << "erased, not written";
}

// The time is on the programmer's clock; a write leaves out its erase, an erase alone counts.
TEST(ChipCommandRunnerTest, ElapsedTimeIsThatOfTheProgrammersClock) {
  Rig rig;
  const double erase = ShippedRow("PIC16F877A").waitTERA.Milliseconds() / 1000.0;
  double before = rig.Now();
  const ChipOutcome write = rig.runner.Run(ChipCommand::kWriteAll, rig.sim.image, nullptr);
  const double writeSpan = rig.Now() - before;
  EXPECT_GT(write.seconds, 1.0) << "2 ms for each of 1024 rows at least";
  EXPECT_LE(write.seconds, writeSpan - erase);

  before = rig.Now();
  const ChipOutcome erased = rig.runner.Run(ChipCommand::kErase, rig.sim.image, nullptr);
  EXPECT_GE(erased.seconds, erase);
  EXPECT_LE(erased.seconds, rig.Now() - before);

  before = rig.Now();
  const Detection detection = rig.runner.Detect(ShippedRows());
  ASSERT_TRUE(detection.index.has_value());
  EXPECT_GT(detection.seconds, 0.0);
  EXPECT_LE(detection.seconds, rig.Now() - before);
}

TEST(ChipCommandRunnerTextsTest, FailuresNameTheirAreaAndWhereAsked) {
  using A = MemoryArea;
  struct Case {
    ChipCommand command;
    AreaOutcome area;
    bool withAddress;
    const char* text;
  };
  const Case cases[] = {
      {ChipCommand::kWriteAll,
       {A::kProgram, false, 0x1A3},
       true,
       "プログラム領域書き込み失敗!\nアドレス:01a3H"},
      {ChipCommand::kWriteProgram,
       {A::kProgram, false, 0x12345},
       true,
       "プログラム領域書き込み失敗!\nアドレス:12345H"},
      {ChipCommand::kWriteData,
       {A::kData, false, 0},
       true,
       "データ領域書き込み失敗!\nアドレス:0000H"},
      {ChipCommand::kWriteConfig, {A::kConfig, false, -1}, true, "コンフィグ領域書き込み失敗!"},
      {ChipCommand::kWriteAll, {A::kProgram, false, -1}, true, "プログラム領域書き込み失敗!"},
      {ChipCommand::kVerify, {A::kProgram, false, 5}, false, "プログラム領域べりファイ失敗"},
      {ChipCommand::kVerify,
       {A::kData, false, 0xFF},
       true,
       "データ領域べりファイ失敗\nアドレス:00ffH"},
      {ChipCommand::kVerify, {A::kConfig, false, -1}, true, "コンフィグべりファイ失敗"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chip_texts::FailureText(c.command, c.area, c.withAddress), c.text);
  }
}

TEST(ChipCommandRunnerTextsTest, ClosingMessagesAndTheirTruncatedSeconds) {
  struct Case {
    ChipCommand command;
    bool ok;
    double seconds;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {ChipCommand::kWriteAll, true, 0.999, "書き込み完了!  0秒"},
      {ChipCommand::kWriteAll, true, 1.0, "書き込み完了!  1秒"},
      {ChipCommand::kWriteProgram, true, 61.7, "プログラム領域書き込み完了!  61秒"},
      {ChipCommand::kWriteData, true, 3.0, "データ領域書き込み完了!"},
      {ChipCommand::kWriteConfig, true, 3.0, "コンフィグ領域書き込み完了!"},
      {ChipCommand::kRead, true, 3.0, "読み込み完了"},
      {ChipCommand::kErase, true, 3.0, "消去完了!"},
      {ChipCommand::kVerify, true, 3.0, "べりファイ完了"},
      {ChipCommand::kVerify, false, 3.0, "べりファイ完了"},
      {ChipCommand::kWriteAll, false, 3.0, std::nullopt},
      {ChipCommand::kWriteData, false, 3.0, std::nullopt},
  };
  for (const Case& c : cases) {
    ChipOutcome outcome;
    outcome.ok = c.ok;
    outcome.seconds = c.seconds;
    EXPECT_EQ(chip_texts::ClosingText(c.command, outcome), c.text) << c.seconds;
  }
}

}  // namespace

namespace {
// A blank 16F877A image for a chip on `port` with `faults` and `options`.
struct FaultRig {
  FaultRig(std::string_view port, const LineFaults& faults, const SimChipOptions& options = {})
      : sim("PIC16F877A", port, faults, options), runner(*sim.programmer, sim.clock) {
    sim.Use(ShippedRow("PIC16F877A"));
  }
  SimRig sim;
  ChipCommandRunner runner;
};

constexpr ChipCommand kEveryCommand[] = {ChipCommand::kWriteAll,  ChipCommand::kWriteProgram,
                                         ChipCommand::kWriteData, ChipCommand::kWriteConfig,
                                         ChipCommand::kVerify,    ChipCommand::kRead,
                                         ChipCommand::kErase};
// The address a failure names is where the chip holds something else than the file, however
// the read-backs before it went: a noisy line misreads sound cells, and a chip whose supply
// fails inside a pass reads as nobody driving the line for the rest of that pass.
TEST(ChipCommandRunnerTest, AFailureNamesTheFirstCellTheChipHoldsOtherwise) {
  struct Case {
    const char* part;
    const char* port;
    double flipRate;
    std::optional<int64_t> powerLossAtNs = std::nullopt;
  };
  const Case cases[] = {
      {.part = "PIC16F877A", .port = "LPT1", .flipRate = 0.003},
      {.part = "PIC16F628A", .port = "COM1", .flipRate = 0.003},
      {.part = "PIC16F628A", .port = "LPT1", .flipRate = 0, .powerLossAtNs = 400'000'000},
      {.part = "PIC16F877A", .port = "LPT1", .flipRate = 0, .powerLossAtNs = 400'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.port);
    LineFaults faults;
    faults.flipRate = c.flipRate;
    faults.seed = 11;
    SimChipOptions options = StuckCells();
    options.powerLossAtNs = c.powerLossAtNs;
    SimRig sim(c.part, c.port, faults, options);
    sim.Use(ShippedRow(c.part));
    FillPattern(sim.image, 5);
    ChipCommandRunner runner(*sim.programmer, sim.clock);
    NotingListener listener;
    runner.Run(ChipCommand::kWriteAll, sim.image, &listener);
    const ChipMemory& chip = sim.chip->Memory();
    int32_t program = -1;
    for (int i = sim.image.ProgramWords() - 1; i >= 0; --i) {
      if (chip.Get(ChipArea::kProgram, static_cast<uint32_t>(i)) != sim.image.program[i]) {
        program = i;
      }
    }
    int32_t data = -1;
    for (int i = sim.image.DataBytes() - 1; i >= 0; --i) {
      if (chip.Get(ChipArea::kData, static_cast<uint32_t>(i)) != sim.image.data[i]) data = i;
    }
    ASSERT_GE(program, 0);
    ASSERT_EQ(listener.after.size(), 3u);
    EXPECT_FALSE(listener.after[0].ok);
    EXPECT_EQ(listener.after[0].firstFail, program);
    EXPECT_FALSE(listener.after[1].ok);
    EXPECT_EQ(listener.after[1].firstFail, data);
  }
}

}  // namespace

// A blank file verifies against an empty socket's undriven line, and a read of it looks like a
// blank chip: no command may count when nobody gave the device ID, and none touches the image.
TEST(ChipCommandRunnerTest, AnEmptySocketFailsEveryCommandAndChangesNothing) {
  for (const char* port : {"LPT1", "COM1"}) {
    for (const bool high : {true, false}) {
      for (const ChipCommand command : kEveryCommand) {
        FaultRig rig(port, {.chipAbsent = true, .undrivenHigh = high});
        rig.sim.image.program[7] = 0x1234;
        const MemoryImage before = rig.sim.image;
        NotingListener listener;
        const ChipOutcome outcome = rig.runner.Run(command, rig.sim.image, &listener);
        SCOPED_TRACE(std::string(port) + (high ? " high " : " low ") +
                     std::to_string(static_cast<int>(command)));
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.fault, ChipFault::kNoAnswer);
        EXPECT_TRUE(listener.before.empty()) << "no area was started";
        EXPECT_EQ(rig.sim.image.program, before.program);
        EXPECT_EQ(chip_texts::ClosingText(command, outcome), std::nullopt);
        EXPECT_EQ(chip_texts::FaultText(outcome),
                  "チップが応答しません\nソケットと電源を確認してください");
      }
    }
  }
}

// The chip leaves the socket (or its supply fails) after the program area: from then on it
// reads blank, and a file blank in the other areas would verify.
class SocketEmptier : public ChipCommandListener {
 public:
  SocketEmptier(SimRig& sim, std::string_view port) : sim_(sim), port_(port) {}
  void AfterArea(const AreaOutcome& area) override {
    if (area.area != MemoryArea::kProgram) return;
    EXPECT_TRUE(sim_.io.AttachProgrammer(port_, sim_.chip.get(), {.chipAbsent = true}));
  }

 private:
  SimRig& sim_;
  std::string_view port_;
};

TEST(ChipCommandRunnerTest, AChipThatStopsAnsweringFailsTheCommand) {
  for (const char* port : {"LPT1", "COM1"}) {
    for (const ChipCommand command :
         {ChipCommand::kWriteAll, ChipCommand::kVerify, ChipCommand::kRead}) {
      FaultRig rig(port, {});
      rig.sim.image.program.fill(0x0123);
      const MemoryImage before = rig.sim.image;
      SocketEmptier emptier(rig.sim, port);
      const ChipOutcome outcome = rig.runner.Run(command, rig.sim.image, &emptier);
      SCOPED_TRACE(std::string(port) + " " + std::to_string(static_cast<int>(command)));
      EXPECT_FALSE(outcome.ok);
      EXPECT_EQ(outcome.fault, ChipFault::kStoppedAnswering);
      EXPECT_EQ(chip_texts::ClosingText(command, outcome), std::nullopt);
      EXPECT_EQ(chip_texts::FaultText(outcome),
                "チップが途中で応答しなくなりました\nソケットと電源を確認してください");
      if (command == ChipCommand::kRead) {
        EXPECT_EQ(rig.sim.image.program, before.program) << "nothing of it is taken";
      }
    }
  }
}

// A noisy data line makes the two reads disagree somewhere; the image keeps what it held.
TEST(ChipCommandRunnerTest, AReadWhoseTwoPassesDisagreeTakesNothing) {
  FaultRig rig("LPT1", {.flipRate = 1e-3, .seed = 7});
  rig.sim.image.program.fill(0x0123);
  const MemoryImage before = rig.sim.image;
  const ChipOutcome outcome = rig.runner.Run(ChipCommand::kRead, rig.sim.image, nullptr);
  ASSERT_FALSE(outcome.ok);
  EXPECT_TRUE(outcome.fault == ChipFault::kUnsteadyRead ||
              outcome.fault == ChipFault::kStoppedAnswering ||
              outcome.fault == ChipFault::kNoAnswer);
  EXPECT_EQ(rig.sim.image.program, before.program);
  EXPECT_EQ(rig.sim.image.config, before.config);
  if (outcome.fault == ChipFault::kUnsteadyRead) {
    ASSERT_TRUE(outcome.failedArea.has_value());
    const std::string text = *chip_texts::FaultText(outcome);
    EXPECT_EQ(text.rfind("2回の読み込みが一致しません(データ線が不安定です)\n", 0), 0u) << text;
  }
}

TEST(ChipCommandRunnerTextsTest, AnUnsteadyReadNamesItsAreaAndIndex) {
  ChipOutcome outcome;
  outcome.Add({.area = MemoryArea::kData, .ok = false, .firstFail = 0x21});
  outcome.Fail(ChipFault::kUnsteadyRead);
  EXPECT_EQ(chip_texts::FaultText(outcome),
            "2回の読み込みが一致しません(データ線が不安定です)\nデータ領域\nアドレス:0021H");
  EXPECT_EQ(chip_texts::ClosingText(ChipCommand::kVerify, outcome), std::nullopt);
}

// A read names what the configuration word it brought in protects, by the family's own bits;
// the protected areas came in as zeros and the chip's configuration word as it is.
TEST(ChipCommandRunnerTest, AReadNamesTheAreasTheChipProtects) {
  struct Case {
    const char* part;
    bool arrivesProtected = false;
    // The configuration word written first when the chip arrives unprotected.
    uint16_t written = 0;
    bool program;
    bool data;
  };
  const Case cases[] = {
      {.part = "PIC16F84A", .arrivesProtected = true, .written = 0, .program = true, .data = true},
      {.part = "PIC16F628", .arrivesProtected = true, .written = 0, .program = true, .data = true},
      {.part = "PIC16F628A", .arrivesProtected = true, .written = 0, .program = true, .data = true},
      {.part = "PIC16F877", .arrivesProtected = true, .written = 0, .program = true, .data = true},
      {.part = "PIC16F88", .arrivesProtected = true, .written = 0, .program = true, .data = true},
      {.part = "PIC16F877A", .arrivesProtected = true, .written = 0, .program = true, .data = true},
      // The upper half by one CP1:CP0 pair of each group (bits 13:12 and 5:4 at 01).
      {.part = "PIC16F877",
       .arrivesProtected = false,
       .written = 0x1FCF & 0x3FF3,
       .program = true,
       .data = false},
      // The 16F628's pairs at 13:12 and 11:10: 0x400 up.
      {.part = "PIC16F628",
       .arrivesProtected = false,
       .written = 0x2BFF & 0x3FF3,
       .program = true,
       .data = false},
      {.part = "PIC16F628A",
       .arrivesProtected = false,
       .written = 0x3EF3,
       .program = false,
       .data = true},
      {.part = "PIC16F84A",
       .arrivesProtected = false,
       .written = 0x3FF3,
       .program = false,
       .data = false},
      {.part = "PIC16F88",
       .arrivesProtected = false,
       .written = 0x3FF3,
       .program = false,
       .data = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + std::to_string(c.written));
    SimChipOptions options;
    options.codeProtected = c.arrivesProtected;
    SimRig sim(c.part, "LPT1", {}, options);
    sim.Use(ShippedRow(c.part));
    ChipCommandRunner runner(*sim.programmer, sim.clock);
    FillPattern(sim.image, 3);
    if (!c.arrivesProtected) {
      sim.image.config[0] = c.written;
      ASSERT_TRUE(runner.Run(ChipCommand::kWriteAll, sim.image, nullptr).ok);
    }
    MemoryImage read = sim.image;
    const ChipOutcome outcome = runner.Run(ChipCommand::kRead, read, nullptr);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.protection.program, c.program);
    EXPECT_EQ(outcome.protection.data, c.data);
    const int top = read.ProgramWords() - 1;
    EXPECT_EQ(read.program[static_cast<size_t>(top)] == 0, c.program) << "top word read as 0";
    EXPECT_EQ(read.data[0] == 0, c.data && sim.image.data[0] != 0);
    EXPECT_EQ(chip_texts::ClosingText(ChipCommand::kRead, outcome), "読み込み完了");
    EXPECT_EQ(chip_texts::ProtectionText(outcome).has_value(), c.program || c.data);
  }
}
