// A chip of another part than the selected row: every command refuses before it touches the
// chip, unless the front end says to go on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "icsp/ChipCommandRunner.h"
#include "icsp/ChipCommandTexts.h"
#include "tests/support/SimRig.h"

namespace {

constexpr ChipCommand kEveryCommand[] = {ChipCommand::kWriteAll,  ChipCommand::kWriteProgram,
                                         ChipCommand::kWriteData, ChipCommand::kWriteConfig,
                                         ChipCommand::kVerify,    ChipCommand::kRead,
                                         ChipCommand::kErase};

// Every cell of the chip as stored, calibration words included.
std::vector<uint16_t> CellsOf(const ChipMemory& memory) {
  std::vector<uint16_t> cells;
  for (const ChipArea area : {ChipArea::kProgram, ChipArea::kData, ChipArea::kConfig}) {
    const uint32_t base = area == ChipArea::kConfig ? kConfigSpaceBase : 0;
    for (uint32_t i = 0; i < memory.Size(area); ++i) cells.push_back(memory.Get(area, base + i));
  }
  return cells;
}

// Answers the question about another part as told, and keeps what it was asked.
class PartAnswer : public ChipCommandListener {
 public:
  explicit PartAnswer(bool goOn) : goOn_(goOn) {}
  bool GoOnWithOtherPart(const PartMismatch& mismatch) override {
    asked.push_back(mismatch);
    return goOn_;
  }
  std::vector<PartMismatch> asked;

 private:
  bool goOn_;
};

// The chip `chipPart` in the socket, written with a pattern by its own row, and the image on
// the shipped row `selected`, with every shipped row in its list.
struct WrongPartRig {
  WrongPartRig(const char* chipPart, const char* selected, const char* port,
               const SimChipOptions& options = {})
      : sim(chipPart, port, {}, options), runner(*sim.programmer, sim.clock) {
    sim.Use(ShippedRow(std::string("PIC") + chipPart));
    FillPattern(sim.image, 11);
    EXPECT_TRUE(WriteAll(*sim.programmer, sim.image)) << chipPart;
    sim.image = MemoryImage();
    int32_t index = -1;
    for (const DeviceInfo& row : ShippedRows()) {
      if (row.devName == selected) index = static_cast<int32_t>(sim.image.Devices().size());
      sim.image.AddDevice(row);
    }
    EXPECT_TRUE(sim.image.SetCurrentDevice(index)) << selected;
    FillPattern(sim.image, 12);
  }
  SimRig sim;
  ChipCommandRunner runner;
};

struct Pair {
  const char* chip;
  const char* selected;
};

// The pairs seen run by the wrong algorithm, and parts of one family with different sizes.
constexpr Pair kPairs[] = {
    {.chip = "12F675", .selected = "PIC12F683"},   {.chip = "16F88", .selected = "PIC16F818"},
    {.chip = "16F877A", .selected = "PIC16F876A"}, {.chip = "16F886", .selected = "PIC16F690"},
    {.chip = "12F675", .selected = "PIC12F629"},   {.chip = "16F627A", .selected = "PIC16F628A"},
    {.chip = "16F690", .selected = "PIC16F887"},   {.chip = "16F628A", .selected = "PIC16F84A"},
    {.chip = "16F877A", .selected = "PIC16F877"},
};

TEST(WrongPartTest, EveryCommandIsRefusedAndTheChipKeepsEveryCell) {
  for (const Pair& pair : kPairs) {
    for (const char* port : {"LPT1", "COM1"}) {
      for (const ChipCommand command : kEveryCommand) {
        SCOPED_TRACE(std::string(pair.chip) + " as " + pair.selected + " on " + port + ", " +
                     std::to_string(static_cast<int>(command)));
        WrongPartRig rig(pair.chip, pair.selected, port);
        const std::vector<uint16_t> before = CellsOf(rig.sim.chip->Memory());
        const MemoryImage image = rig.sim.image;
        PartAnswer refuse(false);
        const ChipOutcome outcome = rig.runner.Run(command, rig.sim.image, &refuse);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.fault, ChipFault::kWrongPart);
        EXPECT_EQ(CellsOf(rig.sim.chip->Memory()), before);
        EXPECT_EQ(rig.sim.image.program, image.program) << "a read takes nothing";
        EXPECT_EQ(refuse.asked.size(), 1u);
        EXPECT_EQ(chip_texts::ClosingText(command, outcome), std::nullopt);
        EXPECT_EQ(chip_texts::FaultText(outcome), "選択したデバイス(" + std::string(pair.selected) +
                                                      ")とチップのID(PIC" + pair.chip +
                                                      ")が一致しません");
      }
    }
  }
}

TEST(WrongPartTest, NoListenerRefusesAndAGoOnRunsTheCommand) {
  WrongPartRig rig("12F675", "PIC12F683", "LPT1");
  const std::vector<uint16_t> before = CellsOf(rig.sim.chip->Memory());
  EXPECT_EQ(rig.runner.Run(ChipCommand::kErase, rig.sim.image, nullptr).fault,
            ChipFault::kWrongPart);
  EXPECT_EQ(CellsOf(rig.sim.chip->Memory()), before);

  PartAnswer goOn(true);
  const ChipOutcome outcome = rig.runner.Run(ChipCommand::kRead, rig.sim.image, &goOn);
  EXPECT_EQ(outcome.fault, ChipFault::kNone);
  ASSERT_EQ(goOn.asked.size(), 1u);
  EXPECT_EQ(goOn.asked[0].selected, "PIC12F683");
  EXPECT_EQ(goOn.asked[0].chipDevid, 0x7E);
  EXPECT_EQ(rig.sim.image.program[0], rig.sim.chip->Memory().Get(ChipArea::kProgram, 0));
}

TEST(WrongPartTest, TheSelectedPartInAnyRevisionRunsWithoutAQuestion) {
  struct Case {
    const char* chip;
    const char* selected;
    uint16_t revision;
  };
  // The 16F87xA keep four revision bits, the others five; 16F636 and 16F639 share one ID.
  constexpr Case kCases[] = {{.chip = "16F877A", .selected = "PIC16F877A", .revision = 0xF},
                             {.chip = "16F628A", .selected = "PIC16F628A", .revision = 0x1F},
                             {.chip = "16F636", .selected = "PIC16F639", .revision = 0}};
  for (const Case& c : kCases) {
    SimChipOptions options;
    options.revision = c.revision;
    WrongPartRig rig(c.chip, c.selected, "LPT1", options);
    PartAnswer refuse(false);
    EXPECT_TRUE(rig.runner.Run(ChipCommand::kWriteAll, rig.sim.image, &refuse).ok) << c.chip;
    EXPECT_TRUE(refuse.asked.empty()) << c.chip;
  }
}

TEST(WrongPartTest, AnIdNoRowHasIsShownAsTheWord) {
  const PartMismatch mismatch{.selected = "PIC16F88", .chipDevid = 0x7E, .chipName = {}};
  EXPECT_EQ(chip_texts::MismatchText(mismatch),
            "選択したデバイス(PIC16F88)とチップのID(ID:0FC0H)が一致しません");
}

}  // namespace
