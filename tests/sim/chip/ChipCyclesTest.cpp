/*
 * Runs programming cycles on simulated chips and checks which cells change and how long a cycle
 * must last before they do. A test makes a chip, may preset cells directly, enters programming
 * mode, moves the counter, loads the latches, begins a cycle and waits; an externally timed cycle
 * then needs its end command. The table-driven tests run each recipe at its full time and just
 * short of it. The others cover latch blocks, row erases and configuration memory, and read
 * results back by command or straight from the chip's memory.
 */
#include <gtest/gtest.h>

#include "tests/sim/chip/ChipTestSupport.h"

namespace {

using simchip_test::kBeginEraseProgram;
using simchip_test::kBeginProgramOnly;
using simchip_test::kEndProgramming;
using simchip_test::Make;

// One programming cycle of a family as its programming datasheet gives it, with the longest
// time the datasheet gives for it: the chip completes the cycle then, and not 0.1 ms sooner.
struct CycleRecipe {
  const char* part;
  const char* what;
  bool dataMemory;
  // The command alone does not tell whether bits can be set: kBeginEraseProgram erases first on
  // the 16F628A's data memory but not on its program memory.
  uint8_t begin;
  bool endCommand;  // externally timed: End Programming closes the cycle
  double datasheetMs;
  bool erasesFirst;  // false: a program-only cycle, bits can only be cleared
};

constexpr CycleRecipe kRecipes[] = {
    {"16F84", "erase/program", false, kBeginEraseProgram, false, 20, true},
    {"16F84", "data erase/program", true, kBeginEraseProgram, false, 20, true},
    {"16F84A", "erase/program", false, kBeginEraseProgram, false, 8, true},
    {"16F84A", "program only", false, kBeginProgramOnly, false, 8, false},
    {"16F84A", "data erase/program", true, kBeginEraseProgram, false, 8, true},
    {"16F628", "erase/program", false, kBeginEraseProgram, false, 13, true},
    {"16F628", "program only", false, kBeginProgramOnly, false, 8, false},
    {"16F628", "data erase/program", true, kBeginEraseProgram, false, 13, true},
    {"16F628A", "begin programming", false, kBeginEraseProgram, false, 4, false},
    {"16F628A", "data begin programming", true, kBeginEraseProgram, false, 6, true},
    {"16F877", "erase/program", false, kBeginEraseProgram, false, 8, true},
    {"16F877", "program only", false, kBeginProgramOnly, false, 4, false},
    {"16F877", "data erase/program", true, kBeginEraseProgram, false, 8, true},
    {"16F877A", "data erase/program", true, kBeginEraseProgram, false, 10, true},
    {"16F877A", "data program only", true, kBeginProgramOnly, true, 1, false},
    {"16F88", "data program only", true, kBeginProgramOnly, true, 1, false},
};

class CycleTest : public ::testing::TestWithParam<CycleRecipe> {
 protected:
  // Writes `value` at address 5 of program or data memory, which holds `before`.
  uint16_t WriteAndRead(uint16_t before, uint16_t value, double waitMs) {
    const CycleRecipe& r = GetParam();
    chip_ = Make(r.part);
    const ChipArea area = r.dataMemory ? ChipArea::kData : ChipArea::kProgram;
    chip_->Memory().Set(area, 5, before);
    TestProgrammer p(*chip_);
    p.EnterVddFirst();
    p.Increment(5);
    if (r.dataMemory) {
      p.LoadData(value);
    } else {
      p.LoadProgram(value);
    }
    p.Command(r.begin);
    p.WaitMs(waitMs);
    // The chip judges an externally timed cycle when it is closed, so this must follow the wait
    // and come before the read.
    if (r.endCommand) p.Command(kEndProgramming);
    return r.dataMemory ? p.ReadData() : p.ReadProgram();
  }
  // A member, so that a test can read the statistics after WriteAndRead returns; each call makes a
  // new chip, so the counts cover that one cycle.
  std::unique_ptr<PicChip> chip_;
};

TEST_P(CycleTest, SetsOrOnlyClearsBitsAsTheCycleKindSays) {
  const CycleRecipe& r = GetParam();
  // The patterns differ in both directions: going from 0x0F0F to 0x00FF needs bits set and bits
  // cleared. An erasing cycle gives 0x00FF, a program-only one 0x0F0F & 0x00FF = 0x000F; in data
  // memory it is 0x3C against 0x0C.
  const uint16_t before = r.dataMemory ? 0x0F : 0x0F0F;
  const uint16_t value = r.dataMemory ? 0x3C : 0x00FF;
  EXPECT_EQ(WriteAndRead(before, value, r.datasheetMs), r.erasesFirst ? value : before & value);
  EXPECT_EQ(chip_->Statistics().cyclesCompleted, 1);
}

TEST_P(CycleTest, TooShortACycleLeavesTheCellAsItWas) {
  const CycleRecipe& r = GetParam();
  const uint16_t blank = r.dataMemory ? 0xFF : 0x3FFF;
  EXPECT_EQ(WriteAndRead(blank, 0x0012, r.datasheetMs - 0.1), blank);
  EXPECT_EQ(chip_->Statistics().cyclesTooShort, 1);
  EXPECT_EQ(chip_->Statistics().cyclesCompleted, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, CycleTest, ::testing::ValuesIn(kRecipes), [](const auto& info) {
  std::string name = std::string(info.param.part) + "_" + info.param.what;
  // Test names may hold only letters, digits and underscores, so "program only" becomes
  // program_only. The cast keeps negative char values away from isalnum, which is not defined for
  // them.
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

TEST(ChipCyclesTest, LeavingProgrammingModeEndsACycleAtThatTime) {
  auto chip = Make("16F877");
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadProgram(0x0101);
  p.Command(kBeginEraseProgram);
  p.WaitMs(1);
  // Leaving programming mode closes the cycle: after 1 ms of the 8 the 16F877 needs nothing is
  // written, while below, after the full 8 ms, the word is in without another command.
  p.LeaveVppLow();
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), 0x3FFF);
  p.EnterVddFirst();
  p.LoadProgram(0x0101);
  p.Command(kBeginEraseProgram);
  p.WaitMs(8);
  p.LeaveVppLow();
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), 0x0101);
}

TEST(ChipCyclesTest, OneWordFamiliesWriteTheConfigurationWordAndUserIdsOneByOne) {
  auto chip = Make("16F628");
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  // Load Configuration both moves the counter to 0x2000 and fills the latch, so the first user ID
  // needs no load of its own.
  p.LoadConfig(0x0001);
  p.Command(kBeginProgramOnly);
  p.WaitMs(8);
  p.Increment();
  p.LoadProgram(0x0002);
  p.Command(kBeginProgramOnly);
  p.WaitMs(8);
  p.Increment(6);
  p.LoadProgram(0x3F71);
  p.Command(kBeginProgramOnly);
  p.WaitMs(8);
  EXPECT_EQ(p.ReadProgram(), 0x3F71 | 0x0200);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2000), 0x0001);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2001), 0x0002);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2002), 0x3FFF);
}

TEST(ChipCyclesTest, TheDeviceIdCannotBeWritten) {
  auto chip = Make("16F877");
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadConfig(0x3FFF);
  p.Increment(6);
  p.LoadProgram(0);
  p.Command(kBeginEraseProgram);
  p.WaitMs(5);
  EXPECT_EQ(p.ReadProgram(), 0x09A6);
}

// 16F87xA: eight latches; the low three address bits are ignored when the block is written.
TEST(ChipLatches877ATest, EightLoadedWordsGoInWithOneExternallyTimedCycle) {
  auto chip = Make("16F877A");
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.Increment(8);
  for (int i = 0; i < 8; ++i) {
    p.LoadProgram(static_cast<uint16_t>(0x100 + i));
    // The counter ends at 15, which with its low three bits ignored gives the block 8 to 15; one
    // more step would move the cycle to the block at 16.
    if (i < 7) p.Increment();
  }
  p.Command(kBeginProgramOnly);
  p.WaitMs(1);
  p.Command(kEndProgramming);
  EXPECT_EQ(chip->Statistics().cyclesStarted, 1);
  for (uint32_t i = 0; i < 8; ++i) {
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 8 + i), 0x100 + i) << i;
  }
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 7), 0x3FFF);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 16), 0x3FFF);
}

TEST(ChipLatches877ATest, EraseProgramWritesTheWholeBlockWithUnloadedLatchesBlank) {
  auto chip = Make("16F877A");
  // The eight cells start at 0, so a blank one proves the erase; the counter at 0x22 lies in the
  // block 0x20 to 0x27.
  for (uint32_t i = 0x20; i < 0x28; ++i) chip->Memory().Set(ChipArea::kProgram, i, 0);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.Increment(0x22);
  p.LoadProgram(0x0AAA);
  p.Command(kBeginEraseProgram);  // internally timed: erase, then write the block 0x20-0x27
  p.WaitMs(10);
  p.Increment();
  for (uint32_t i = 0x20; i < 0x28; ++i) {
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, i), i == 0x22 ? 0x0AAA : 0x3FFF) << i;
  }
}

TEST(ChipLatches877ATest, UserIdsGoInAsAGroupAndTheConfigurationWordAlone) {
  auto chip = Make("16F877A");
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadConfig(0x3FFF);
  for (int i = 0; i < 4; ++i) {
    p.LoadProgram(static_cast<uint16_t>(0x10 + i));
    // Stepping after the fourth load too leaves the counter at 0x2004, and dropping the low three
    // bits brings the cycle back to 0x2000.
    p.Increment();
  }
  p.Command(kBeginEraseProgram);  // PC at 0x2004: the block 0x2000-0x2007
  p.WaitMs(10);
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2000 + i), 0x10 + i);
  }
  // The configuration word lies inside that block but is not written with it.
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x3FFF);

  p.Increment(3);
  p.LoadProgram(0x3F3A);
  p.Command(kBeginProgramOnly);
  p.WaitMs(1);
  p.Command(kEndProgramming);
  EXPECT_EQ(p.ReadProgram(), 0x3F3A | 0x1030);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2000), 0x10);
}

TEST(ChipLatches877ATest, AnExternalCycleEndedTooSoonWritesNothing) {
  auto chip = Make("16F877A");
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadProgram(0);
  p.Command(kBeginProgramOnly);
  // The other tests give this cycle 1 ms; ended after 0.3 ms it counts as too short and the loaded
  // 0 never reaches the cell.
  p.WaitMs(0.3);
  p.Command(kEndProgramming);
  EXPECT_EQ(p.ReadProgram(), 0x3FFF);
  EXPECT_EQ(chip->Statistics().cyclesTooShort, 1);
}

// 16F87/88: Begin Erase erases the 32-word row at the PC; words go in four at a time.
TEST(ChipRows88Test, BeginEraseClearsTheWholeRowAndNothingElse) {
  auto chip = Make("16F88");
  // The row of counter 0x25 is 0x20 to 0x3F; the filled cells reach one word beyond it at each
  // end, 0x1F and 0x40.
  for (uint32_t i = 0x1F; i <= 0x40; ++i) chip->Memory().Set(ChipArea::kProgram, i, 0x0123);
  chip->Memory().Set(ChipArea::kData, 0x25, 0x12);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  // The load before Begin Erase is a program load here and a data load in
  // DataBytesAreErasedThenProgrammed. That decides which memory is erased, so the data byte at
  // 0x25 survives.
  p.LoadProgram(0x3FFF);
  p.Increment(0x25);
  p.Command(kBeginEraseProgram);
  p.WaitMs(1);
  p.Command(kEndProgramming);
  for (uint32_t i = 0x1F; i <= 0x40; ++i) {
    const bool inRow = i >= 0x20 && i < 0x40;
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, i), inRow ? 0x3FFF : 0x0123) << i;
  }
  EXPECT_EQ(chip->Memory().Get(ChipArea::kData, 0x25), 0x12);
}

TEST(ChipRows88Test, FourWordGroupsAreProgrammedTogether) {
  auto chip = Make("16F88");
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.Increment(0x40);
  for (int i = 0; i < 4; ++i) {
    p.LoadProgram(static_cast<uint16_t>(0x200 + i));
    if (i < 3) p.Increment();
  }
  p.Command(kBeginProgramOnly);
  p.WaitMs(1);
  p.Command(kEndProgramming);
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0x40 + i), 0x200 + i);
  }
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0x44), 0x3FFF);
}

TEST(ChipRows88Test, ProgramOnlyWithoutTheRowEraseCannotSetBits) {
  auto chip = Make("16F88");
  chip->Memory().Set(ChipArea::kProgram, 0, 0x0000);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadProgram(0x3FFF);
  p.Command(kBeginProgramOnly);
  p.WaitMs(1);
  p.Command(kEndProgramming);
  EXPECT_EQ(p.ReadProgram(), 0x0000);
}

TEST(ChipRows88Test, DataBytesAreErasedThenProgrammed) {
  auto chip = Make("16F88");
  chip->Memory().Set(ChipArea::kData, 3, 0x00);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadData(0xFF);
  p.Increment(3);
  p.Command(kBeginEraseProgram);
  p.WaitMs(1);
  p.Command(kEndProgramming);
  EXPECT_EQ(p.ReadData(), 0xFF);
  // 0xA5 goes in without a second erase because the cell is blank and bits need only be cleared.
  p.LoadData(0xA5);
  p.Command(kBeginProgramOnly);
  p.WaitMs(1);
  p.Command(kEndProgramming);
  EXPECT_EQ(p.ReadData(), 0xA5);
}

TEST(ChipRows88Test, ConfigRowEraseClearsTheUserIdsOnlyAndBothWordsProgramAlone) {
  auto chip = Make("16F88");
  for (uint32_t i = 0; i < 4; ++i) chip->Memory().Set(ChipArea::kConfig, 0x2000 + i, 0);
  chip->Memory().Set(ChipArea::kConfig, 0x2007, 0x3F00);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadConfig(0x3FFF);
  // The counter is at 0x2000, so the erase takes the user IDs; the configuration word at 0x2007
  // keeps its 0x3F00.
  p.Command(kBeginEraseProgram);
  p.WaitMs(1);
  p.Command(kEndProgramming);
  for (uint32_t i = 0; i < 4; ++i)
    EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2000 + i), 0x3FFF);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x3F00);

  p.Increment(7);
  // 0x3F10 asks for bit 4 over a cell holding 0x3F00. A program-only cycle cannot set it, so
  // 0x3F00 & 0x3F10 = 0x3F00 stays. The second configuration word, at 0x2008, is still blank and
  // takes 0x3FFC.
  p.LoadProgram(0x3F10);
  p.Command(kBeginProgramOnly);
  p.WaitMs(1);
  p.Command(kEndProgramming);
  p.Increment();
  p.LoadProgram(0x3FFC);
  p.Command(kBeginProgramOnly);
  p.WaitMs(1);
  p.Command(kEndProgramming);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x3F00);
  EXPECT_EQ(p.ReadProgram(), 0x3FFC);
}

}  // namespace
