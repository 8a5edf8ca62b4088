// Every pass of a chip command must show that the chip was in programming mode for it: a
// pass the chip missed reads the undriven line, which passes for blank cells.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "icsp/ChipCommandRunner.h"
#include "icsp/ChipCommandTexts.h"
#include "tests/support/SimRig.h"

namespace {

// The socket is empty while the data area runs, and holds the chip again before and after:
// the device ID the command reads first and last is there.
class AbsentForData : public ChipCommandListener {
 public:
  AbsentForData(SimRig& sim, std::string_view port) : sim_(sim), port_(port) {}
  bool BeforeArea(MemoryArea area) override {
    if (area == MemoryArea::kData) Attach({.chipAbsent = true});
    return true;
  }
  void AfterArea(const AreaOutcome& area) override {
    if (area.area == MemoryArea::kData) Attach({});
  }

 private:
  void Attach(const LineFaults& faults) {
    EXPECT_TRUE(sim_.io.AttachProgrammer(port_, sim_.chip.get(), faults));
  }

  SimRig& sim_;
  std::string_view port_;
};

TEST(PassProofTest, APassWithoutTheChipFailsTheCommandThoughTheIdIsThereBeforeAndAfter) {
  for (const char* port : {"LPT1", "COM1"}) {
    for (const ChipCommand command :
         {ChipCommand::kWriteData, ChipCommand::kVerify, ChipCommand::kRead}) {
      SCOPED_TRACE(std::string(port) + " " + std::to_string(static_cast<int>(command)));
      SimRig sim("PIC16F877A", port);
      sim.Use(ShippedRow("PIC16F877A"));
      // Blank as the chip is, but for a program word a read must not bring in.
      const uint16_t kept = 0x0123;
      sim.image.program[5] = kept;
      if (command != ChipCommand::kRead) sim.image.program[5] = 0x3FFF;
      ChipCommandRunner runner(*sim.programmer, sim.clock);
      AbsentForData listener(sim, port);
      const ChipOutcome outcome = runner.Run(command, sim.image, &listener);
      EXPECT_FALSE(outcome.ok);
      EXPECT_EQ(outcome.fault, ChipFault::kPassUnanswered);
      EXPECT_EQ(chip_texts::FaultText(outcome),
                "チップが応答しません\n書き込みモードに入らなかった処理があります\n"
                "ソケットと電源を確認してください");
      EXPECT_EQ(chip_texts::ClosingText(command, outcome), std::nullopt);
      if (command == ChipCommand::kRead) {
        EXPECT_EQ(sim.image.program[5], kept);
      }
    }
  }
}

// The socket empties right after the write has read back the first program word, and holds
// the chip again for the data area: a latched write reads the area back in the pass after the
// one that programmed it, a word-by-word write each word right after its cycle. That read-back
// is the only one the write makes of the area, and it reads the undriven line as blank.
class AbsentForProgramReadBack : public ChipCommandListener, public ProgressListener {
 public:
  AbsentForProgramReadBack(SimRig& sim, std::string_view port, int programWords)
      : sim_(sim), port_(port), programWords_(programWords) {}
  void OnProgress(ProgressArea area, int done, int total) override {
    // The write's meter counts the written locations first, then the read-back.
    const int written = total - programWords_;
    if (area != ProgressArea::Program || written < 0 || done != written + 1 || detached_) return;
    detached_ = true;
    Attach({.chipAbsent = true});
  }
  void AfterArea(const AreaOutcome& area) override {
    if (area.area == MemoryArea::kProgram) Attach({});
  }
  bool Detached() const { return detached_; }

 private:
  void Attach(const LineFaults& faults) {
    EXPECT_TRUE(sim_.io.AttachProgrammer(port_, sim_.chip.get(), faults));
  }

  SimRig& sim_;
  std::string_view port_;
  int programWords_;
  bool detached_ = false;
};

TEST(PassProofTest, AWriteFailsWhenTheChipMissesItsOnlyReadBack) {
  for (const char* part : {"PIC16F877A", "PIC16F88", "PIC16F886", "PIC16F737", "PIC12F675",
                           "PIC16F84A", "PIC16F628A", "PIC16F877"}) {
    for (const ChipCommand command : {ChipCommand::kWriteAll, ChipCommand::kWriteProgram}) {
      SCOPED_TRACE(std::string(part) + " " + std::to_string(static_cast<int>(command)));
      SimRig sim(part, "LPT1");
      sim.Use(ShippedRow(part));
      // Blank but for the first word, which the pass reads before the socket empties.
      sim.image.program[0] = 0x0123;
      AbsentForProgramReadBack listener(sim, "LPT1", sim.image.ProgramWords());
      sim.programmer->SetProgressListener(&listener);
      ChipCommandRunner runner(*sim.programmer, sim.clock);
      const ChipOutcome outcome = runner.Run(command, sim.image, &listener);
      EXPECT_TRUE(listener.Detached());
      EXPECT_FALSE(outcome.ok);
      EXPECT_EQ(outcome.fault, ChipFault::kPassUnanswered);
    }
  }
}

TEST(PassProofTest, EveryPassOfASoundCommandIsProven) {
  for (const char* part : {"PIC16F877A", "PIC16F88", "PIC12F675", "PIC16F737"}) {
    for (const char* port : {"LPT1", "COM1"}) {
      SCOPED_TRACE(std::string(part) + " " + port);
      SimRig sim(part, port);
      sim.Use(ShippedRow(part));
      FillPattern(sim.image, 3);
      ChipCommandRunner runner(*sim.programmer, sim.clock);
      for (const ChipCommand command : {ChipCommand::kWriteAll, ChipCommand::kVerify,
                                        ChipCommand::kRead, ChipCommand::kErase}) {
        const ChipOutcome outcome = runner.Run(command, sim.image, nullptr);
        EXPECT_TRUE(outcome.ok) << static_cast<int>(command);
        EXPECT_FALSE(outcome.presenceUnchecked);
      }
    }
  }
}

// Without a device ID nothing shows whether a chip is there at all, and the outcome says so.
TEST(PassProofTest, ARowWithoutAnIdSaysThatThePresenceIsUnchecked) {
  SimRig sim("PIC16F84", "LPT1");
  sim.Use(ShippedRow("PIC16F84"));
  ChipCommandRunner runner(*sim.programmer, sim.clock);
  ChipOutcome outcome = runner.Run(ChipCommand::kRead, sim.image, nullptr);
  EXPECT_TRUE(outcome.ok);
  EXPECT_TRUE(outcome.presenceUnchecked);
  EXPECT_EQ(chip_texts::ClosingText(ChipCommand::kRead, outcome),
            "読み込み完了\nIDのないデバイスのため、チップの有無は確かめられません");
  outcome = runner.Run(ChipCommand::kErase, sim.image, nullptr);
  EXPECT_EQ(chip_texts::ClosingText(ChipCommand::kErase, outcome),
            "消去完了!\nIDのないデバイスのため、チップの有無は確かめられません");
}

}  // namespace
