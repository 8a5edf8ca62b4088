/*
 * Checks the faults that SimChipOptions can inject, stuck cells and a loss of power, and the text
 * form in which these options are given. The fault tests build a chip with the fault set, program
 * it through a TestProgrammer and look at the memory and statistics left behind. A power loss is
 * set either by a number of completed cycles or by a point in simulated time. The option tests
 * need no chip and only pass keys and values to ApplySimChipOption.
 */
#include <gtest/gtest.h>

#include "tests/sim/chip/ChipTestSupport.h"

namespace {

using namespace simchip_test;
using State = PicChip::State;

// Writes words 0, 1, 2, ... of a 16F877 one by one (Begin Programming Only, 4 ms).
void WriteWords(TestProgrammer& p, std::initializer_list<uint16_t> words) {
  // The program counter ends one word past the last one written, so a caller that wants word 0
  // again has to re-enter programming mode first.
  for (uint16_t word : words) {
    p.LoadProgram(word);
    p.Command(kBeginProgramOnly);
    p.WaitMs(4);
    p.Increment();
  }
}

TEST(StuckCellsTest, AStuckCellKeepsItsValueThroughWritesAndErases) {
  SimChipOptions options;
  options.stuckCells = {{ChipArea::kProgram, 1, 0x0000},
                        {ChipArea::kData, 2, 0x7E},
                        {ChipArea::kConfig, 0x2001, 0x1111}};
  auto chip = Make("16F877", options);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.Increment();
  EXPECT_EQ(p.ReadProgram(), 0x0000);
  // Program and data reads share one program counter, and a read does not move it, so this single
  // step reaches data byte 2.
  p.Increment();
  EXPECT_EQ(p.ReadData(), 0x7E);
  p.LeaveVppLow();
  p.EnterVddFirst();
  DisableCodeProtection(p, 8);
  // Word 0 is blank, which proves that the erase ran; the stuck cells below kept their values in
  // spite of it.
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), 0x3FFF);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 1), 0x0000);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kData, 2), 0x7E);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2001), 0x1111);
  p.LeaveVppLow();
  p.EnterVddFirst();
  p.Increment();
  // Erases and rewrites the stuck word alone, to cover the ordinary write as well as the full
  // erase.
  p.LoadProgram(0x3FFF);
  p.Command(kBeginEraseProgram);
  p.WaitMs(8);
  EXPECT_EQ(p.ReadProgram(), 0x0000);
}

TEST(StuckCellsTest, ACellOutsideThePartIsRefused) {
  // The first two addresses are one past the end: the 16F84A has words 0 to 1023 and bytes 0 to
  // 63. Configuration cells are named by their full address, so 0x0007 is refused although 0x2007
  // exists.
  for (const StuckCell& cell :
       {StuckCell{ChipArea::kProgram, 1024, 0}, StuckCell{ChipArea::kData, 64, 0},
        StuckCell{ChipArea::kConfig, 0x2010, 0}, StuckCell{ChipArea::kConfig, 0x0007, 0}}) {
    SimChipOptions options;
    options.stuckCells = {cell};
    std::string error;
    EXPECT_EQ(MakeSimChip("16F84A", options, &error), nullptr) << cell.address;
    EXPECT_NE(error.find("outside"), std::string::npos) << error;
  }
}

TEST(PowerLossTest, AfterNCyclesTheNextOneIsCutAndTheChipGoesQuiet) {
  SimChipOptions options;
  options.powerLossAfterCycles = 2;
  auto chip = Make("16F877", options);
  // An old value with mixed bits shows how far the cut cycle got. Programming without erase can
  // only clear bits, and the low seven bits of 0x0FF0 are 0x70, so 0x3C3C keeps its upper half and
  // 0x3C in the lower half becomes 0x30.
  chip->Memory().Set(ChipArea::kProgram, 2, 0x3C3C);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  WriteWords(p, {0x0001, 0x0002, 0x0FF0});
  EXPECT_EQ(chip->CurrentState(), State::kPowerLost);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), 0x0001);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 1), 0x0002);
  // The cut cycle leaves a half-programmed cell: only the low bits of the new value got in.
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 2), 0x3C30);
  EXPECT_EQ(chip->Statistics().cyclesInterrupted, 1);

  EXPECT_EQ(p.ReadProgram(), 0);
  // A 0 could also be the contents of a word, so this checks that the chip does not drive the line
  // at all.
  EXPECT_EQ(p.ReadLevels()[5], std::nullopt);
  p.LeaveVppLow();
  p.Set({.vpp = true, .vdd = true});
  EXPECT_EQ(chip->CurrentState(), State::kPowerLost) << "VPP alone does not bring it back";

  p.EnterVddFirst();  // the supply goes away and comes back
  EXPECT_EQ(chip->CurrentState(), State::kProgramming);
  // Four cycles are more than the two allowed before the first loss. Word 3 is the one to check:
  // it was still blank, while words 0 to 2 hold earlier bits that programming without erase cannot
  // set again.
  WriteWords(p, {0x0005, 0x0006, 0x0007, 0x0008});
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 3), 0x0008) << "the fault happens once";
}

TEST(PowerLossTest, AnEraseWriteCutShortIsErasedButOnlyPartlyWritten) {
  SimChipOptions options;
  // Zero allowed cycles means that the very first one is cut, as soon as it starts and without a
  // wait.
  options.powerLossAfterCycles = 0;
  auto chip = Make("16F84A", options);
  chip->Memory().Set(ChipArea::kData, 0, 0x00);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadData(0x35);
  p.Command(kBeginEraseProgram);
  // The erase turns 0x00 into 0xFF, then only the low four bits of 0x35 get in, which gives 0xF5.
  EXPECT_EQ(chip->Memory().Get(ChipArea::kData, 0), 0xF5);
}

TEST(PowerLossTest, AtATimeInTheMiddleOfAnEraseLeavesTheMemoryUnerased) {
  SimChipOptions options;
  // Entry takes 1.11 ms, Load Configuration and Chip Erase about 0.05 ms: the power goes
  // 3 ms into the 10 ms chip erase.
  options.powerLossAtNs = 4 * TestProgrammer::kMs;
  auto chip = Make("16F877A", options);
  chip->Memory().Set(ChipArea::kProgram, 0, 0x0000);
  chip->Memory().Set(ChipArea::kConfig, 0x2007, 0x1FFF);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadConfig(0x3FFF);
  p.Command(kChipErase);
  // The wait runs past the loss. Unlike the single cell above, a chip erase that is cut changes
  // nothing, so the protection in 0x2007 survives too.
  p.WaitMs(10);
  EXPECT_EQ(chip->CurrentState(), State::kPowerLost);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), 0x0000);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x1FFF);
  EXPECT_EQ(chip->DataOut(p.Now()), std::nullopt);
}

TEST(PowerLossTest, ACycleThatEndedBeforeThePowerWentIsKept) {
  SimChipOptions options;
  options.powerLossAtNs = 20 * TestProgrammer::kMs;
  auto chip = Make("16F628A", options);
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  p.LoadProgram(0x0123);
  p.Command(kBeginEraseProgram);
  p.Wait(30 * TestProgrammer::kMs);  // no pin changes until after the loss
  // DataOut is given the present time, which lets the chip catch up with the end of the write and
  // then the loss. CurrentState takes no time, so it is asked afterwards.
  EXPECT_EQ(chip->DataOut(p.Now()), std::nullopt);
  EXPECT_EQ(chip->CurrentState(), State::kPowerLost);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), 0x0123);
  EXPECT_EQ(chip->Statistics().cyclesCompleted, 1);
}

struct OptionText {
  const char* key;
  const char* value;
  bool accepted;
};

// Keys ignore case and numbers may be decimal or hexadecimal. The list with data:zz has a good
// first item and a bad second one, and must not leave the first behind.
constexpr OptionText kOptionTexts[] = {
    {"memoryFile", "/tmp/chip.txt", true},
    {"codeProtected", "1", true},
    {"CODEPROTECTED", "yes", true},
    {"codeProtected", "maybe", false},
    {"stuckCell", "program:0x10=0x0000", true},
    {"stuckCell", "data:3=0x7F; config:0x2007=0x3FFF", true},
    {"stuckCell", "eeprom:3=1", false},
    {"stuckCell", "program:0x10", false},
    {"stuckCell", "program:0x10=0x1,data:zz=1", false},
    {"powerLossAtUs", "1500", true},
    {"powerLossAtUs", "-1", false},
    {"powerLossAfterCycles", "12", true},
    {"powerLossAfterCycles", "twelve", false},
    {"revision", "0x1F", true},
    {"revision", "", false},
    {"colour", "blue", false},
};

TEST(ChipOptionTextTest, EachKeyAcceptsItsFormAndRefusesTheRestUnchanged) {
  for (const OptionText& text : kOptionTexts) {
    // Fresh options for each row, so a value accepted earlier cannot hide a refused one that still
    // changed something.
    SimChipOptions options;
    std::string error;
    EXPECT_EQ(ApplySimChipOption(options, text.key, text.value, &error), text.accepted)
        << text.key << "=" << text.value;
    if (!text.accepted) {
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(options.stuckCells.size(), 0u) << text.value;
      EXPECT_FALSE(options.codeProtected);
    }
  }
}

TEST(ChipOptionTextTest, ValuesLandInTheOptions) {
  SimChipOptions options;
  ASSERT_TRUE(
      ApplySimChipOption(options, "stuckCell", "data:3=0x7F; config:0x2007=0x3FFF", nullptr));
  // A second stuckCell adds to the list, so the cells are expected in the order given. The error
  // pointer may be null.
  ASSERT_TRUE(ApplySimChipOption(options, "stuckCell", "program:16=0", nullptr));
  ASSERT_TRUE(ApplySimChipOption(options, "powerLossAtUs", "1500", nullptr));
  ASSERT_TRUE(ApplySimChipOption(options, "powerLossAfterCycles", "0x10", nullptr));
  ASSERT_TRUE(ApplySimChipOption(options, "revision", "3", nullptr));
  ASSERT_TRUE(ApplySimChipOption(options, "codeProtected", "on", nullptr));
  const std::vector<StuckCell> cells = {
      {ChipArea::kData, 3, 0x7F}, {ChipArea::kConfig, 0x2007, 0x3FFF}, {ChipArea::kProgram, 16, 0}};
  EXPECT_EQ(options.stuckCells, cells);
  // 1500 microseconds are stored as 1,500,000 nanoseconds.
  EXPECT_EQ(options.powerLossAtNs, 1'500'000);
  EXPECT_EQ(options.powerLossAfterCycles, 16);
  EXPECT_EQ(options.revision, 3);
  EXPECT_TRUE(options.codeProtected);
}

}  // namespace
