/*
 * Runs the erase sequences of the simulated parts and checks which memories each one blanks. The
 * usual path is to fill a chip through Memory(), which bypasses the programming protocol, clock in
 * an erase sequence with a TestProgrammer, wait, and compare cells afterwards. The part, the place
 * of the program counter when the command arrives and the time waited before the next command
 * decide the outcome. Tests that expect memory to survive look at cells that were written
 * beforehand, since a blank cell could not show the difference.
 */
#include <gtest/gtest.h>

#include "tests/sim/chip/ChipTestSupport.h"

namespace {

using namespace simchip_test;

// A chip with something in every memory and protection on.
void FillAndProtect(PicChip& chip, uint16_t protectedConfig) {
  // Steps of 7 words and 3 bytes keep the fill short, yet leave known witnesses: word 7 holds
  // 0x0100 and byte 3 holds 0x10, and later tests look at exactly these. Word 1 is not touched.
  for (uint32_t i = 0; i < chip.Memory().Size(ChipArea::kProgram); i += 7) {
    chip.Memory().Set(ChipArea::kProgram, i, 0x0100);
  }
  for (uint32_t i = 0; i < chip.Memory().Size(ChipArea::kData); i += 3) {
    chip.Memory().Set(ChipArea::kData, i, 0x10);
  }
  for (uint32_t i = 0; i < 4; ++i) chip.Memory().Set(ChipArea::kConfig, 0x2000 + i, 0x0001);
  chip.Memory().Set(ChipArea::kConfig, 0x2007, protectedConfig);
}

// A blank program word is 14 ones and a blank data byte 8 ones. The ASSERT lines leave only this
// helper at the first bad cell, so the calling test goes on. With configToo the four ID words and
// 0x2007 are compared as well, but not 0x2008.
void ExpectBlank(const PicChip& chip, bool configToo) {
  const ChipMemory& m = chip.Memory();
  for (uint32_t i = 0; i < m.Size(ChipArea::kProgram); ++i) {
    ASSERT_EQ(m.Get(ChipArea::kProgram, i), 0x3FFF) << chip.Part().name << " word " << i;
  }
  for (uint32_t i = 0; i < m.Size(ChipArea::kData); ++i) {
    ASSERT_EQ(m.Get(ChipArea::kData, i), 0xFF) << chip.Part().name << " byte " << i;
  }
  if (!configToo) return;
  for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(m.Get(ChipArea::kConfig, 0x2000 + i), 0x3FFF);
  EXPECT_EQ(m.Get(ChipArea::kConfig, 0x2007), 0x3FFF) << chip.Part().name;
}

struct ProtectedPart {
  const char* part;
  uint16_t protectedConfig;
  double eraseMs;  // the longest time the datasheet gives: the erase is done then, not sooner
};

// 16F84, 16F62x, 16F87x: Setup 1, Setup 2, Begin Erase/Programming, wait, Setup 1, Setup 2
// with the PC at the configuration word.
constexpr ProtectedPart kSetupEraseParts[] = {
    {"16F84", 0x000F, 20},  {"16F84A", 0x000F, 10}, {"16F627", 0x03FF, 13},
    {"16F628", 0x02FF, 13}, {"16F870", 0x0ECF, 8},  {"16F877", 0x0ECF, 8},
};

class SetupEraseTest : public ::testing::TestWithParam<ProtectedPart> {};

TEST_P(SetupEraseTest, AtTheConfigurationWordErasesEverythingAndLiftsProtection) {
  auto chip = Make(GetParam().part);
  FillAndProtect(*chip, GetParam().protectedConfig);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  // Word 0 holds 0x0100 from the fill, so reading 0 shows that protection hides it; a blank word
  // would read 0x3FFF.
  EXPECT_EQ(p.ReadProgram(), 0) << "protected before the erase";
  DisableCodeProtection(p, GetParam().eraseMs);
  ExpectBlank(*chip, /*configToo=*/true);
  // Leaving and entering again puts the program counter back to word 0, away from the
  // configuration word where the erase took place.
  p.LeaveVppLow();
  p.EnterVddFirst();
  EXPECT_EQ(p.ReadProgram(), 0x3FFF);
}

TEST_P(SetupEraseTest, WaitedTooShortErasesNothing) {
  auto chip = Make(GetParam().part);
  FillAndProtect(*chip, GetParam().protectedConfig);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  // Just under the limit: for the 16F877 this waits 7.9 ms instead of 8, and the second setup pair
  // then arrives while the erase is still running.
  DisableCodeProtection(p, GetParam().eraseMs - 0.1);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), 0x0100);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), GetParam().protectedConfig);
  EXPECT_EQ(chip->Statistics().cyclesTooShort, 1);
}

INSTANTIATE_TEST_SUITE_P(Parts, SetupEraseTest, ::testing::ValuesIn(kSetupEraseParts),
                         [](const auto& info) { return std::string(info.param.part); });

// A plain TEST takes no parameter. The parameterised tests are registered under
// Parts/SetupEraseTest, so the two suites do not clash.
TEST(SetupEraseTest, TheSecondSetupPairDisarmsTheErase) {
  auto chip = Make("16F877");
  chip->Memory().Set(ChipArea::kProgram, 1, 0x0000);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  DisableCodeProtection(p, 8);
  p.LeaveVppLow();
  // The erase above has blanked word 1, so it needs a zero again to reveal a second erase. If the
  // setup were still armed, the Begin command below would turn it into 0x3FFF instead of just
  // writing word 0.
  chip->Memory().Set(ChipArea::kProgram, 1, 0x0000);
  p.EnterVddFirst();
  p.LoadProgram(0x0055);
  p.Command(kBeginEraseProgram);  // an ordinary write again
  p.WaitMs(8);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), 0x0055);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 1), 0x0000);
}

// 16F87x without protection: the same pair after a program (or data) load in program memory
// erases that memory only, never the configuration word or the IDs.
TEST(SetupEraseTest, InProgramSpaceErasesOnlyTheLoadedMemoryOfAnUnprotectedPart) {
  auto chip = Make("16F877");
  // This gives 0x3FFB: one bit is cleared to mark the word, while the protection bits stay 1. The
  // same value has to be there after both erases.
  FillAndProtect(*chip, 0x3FFF & ~0x0004);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  // The load command chooses the memory that is erased, and its value is blank. The setup pair is
  // sent again after the wait to end the erase, as in the sequence at the configuration word.
  auto erase = [&](bool data) {
    if (data) {
      p.LoadData(0xFF);
    } else {
      p.LoadProgram(0x3FFF);
    }
    p.Command(kEraseSetup1);
    p.Command(kEraseSetup2);
    p.Command(kBeginEraseProgram);
    p.WaitMs(8);
    p.Command(kEraseSetup1);
    p.Command(kEraseSetup2);
  };
  erase(false);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 7), 0x3FFF);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kData, 3), 0x10);
  erase(true);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kData, 3), 0xFF);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2000), 0x0001);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x3FFB);

  auto locked = Make("16F877");
  // 0x0FCF is 0x3FFF with the bits of 0x3030 cleared, which turns program protection on. Now the
  // sequence that worked above must leave word 7 alone.
  FillAndProtect(*locked, 0x0FCF);
  TestProgrammer q(*locked);
  q.EnterVddFirst();
  q.LoadProgram(0x3FFF);
  q.Command(kEraseSetup1);
  q.Command(kEraseSetup2);
  q.Command(kBeginEraseProgram);
  q.WaitMs(8);
  EXPECT_EQ(locked->Memory().Get(ChipArea::kProgram, 7), 0x0100) << "protected: kept";
}

// 16F62xA: Bulk Erase Program Memory, self-timed; from configuration memory it takes the
// user IDs and the configuration word (and so the protection) with it.
TEST(BulkErase62xATest, FromConfigSpaceErasesProgramIdsAndConfiguration) {
  auto chip = Make("16F628A");
  // Clearing bits 13 and 8 gives 0x1EFF, which protects both program and data memory.
  FillAndProtect(*chip, 0x3FFF & ~0x2000 & ~0x0100);
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  // The value loaded does not matter here: the load moves the program counter into configuration
  // memory, and that widens the bulk erase that follows.
  p.LoadConfig(0x3FFF);
  p.Command(kBulkEraseProgram);
  p.WaitMs(6);
  // Data memory has an erase command of its own, and the first erase needs its full time before
  // this one is sent.
  p.Command(kBulkEraseData);
  p.WaitMs(6);
  ExpectBlank(*chip, /*configToo=*/true);
}

TEST(BulkErase62xATest, FromProgramSpaceKeepsIdsAndConfiguration) {
  // Bits 13 and 8 are set in 0x3F00, so this part is unprotected; the zeros in the low byte show
  // whether the configuration word was erased.
  auto chip = Make("16F648A");
  FillAndProtect(*chip, 0x3F00);
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  p.LoadProgram(0x3FFF);
  p.Command(kBulkEraseProgram);
  p.WaitMs(6);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 7), 0x3FFF);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kData, 3), 0x10);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2000), 0x0001);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x3F00);
}

TEST(BulkErase62xATest, ABeginCommandRightAfterItCutsTheEraseShort) {
  auto chip = Make("16F628A");
  chip->Memory().Set(ChipArea::kProgram, 9, 0);
  TestProgrammer p(*chip);
  p.EnterVppFirst();
  p.LoadProgram(0x3FFF);
  p.Command(kBulkEraseProgram);
  // On this family the erase times itself and needs no Begin command. Sent at once, it interrupts
  // the erase, so word 9 stays 0 and one short cycle is counted.
  p.Command(kBeginEraseProgram);
  p.WaitMs(6);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 9), 0);
  EXPECT_EQ(chip->Statistics().cyclesTooShort, 1);
}

// The 16F84A and 16F62x accept a bulk erase followed by Begin Erase/Programming, or one
// that is only waited for.
TEST(BulkEraseOlderTest, StartedByTheBeginCommandOrJustWaitedFor) {
  for (const char* part : {"16F84A", "16F628"}) {
    // Both forms must give the same result. The count of short cycles at the end shows that Begin
    // belongs to the sequence here and does not cut it off.
    for (bool withBegin : {true, false}) {
      auto chip = Make(part);
      FillAndProtect(*chip, 0x3FFF);
      TestProgrammer p(*chip);
      p.EnterVddFirst();
      p.LoadProgram(0x3FFF);
      p.Command(kBulkEraseProgram);
      if (withBegin) p.Command(kBeginEraseProgram);
      p.WaitMs(10);
      p.LoadData(0xFF);
      p.Command(kBulkEraseData);
      if (withBegin) p.Command(kBeginEraseProgram);
      p.WaitMs(10);
      ExpectBlank(*chip, /*configToo=*/false);
      EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2000), 0x0001);
      EXPECT_EQ(chip->Statistics().cyclesTooShort, 0) << part << withBegin;
    }
  }
}

TEST(BulkEraseOlderTest, TheOriginal16F84HasNoBulkEraseCommands) {
  auto chip = Make("16F84");
  chip->Memory().Set(ChipArea::kProgram, 0, 0);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  // The command has no effect on this part, so the zero in word 0 survives even a generous wait.
  p.Command(kBulkEraseProgram);
  p.WaitMs(10);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), 0);
}

// 16F87xA and 16F87/88: Chip Erase with the PC in configuration memory.
TEST(ChipEraseTest, FromConfigSpaceErasesEverythingIncludingProtection) {
  for (const char* part : {"16F873A", "16F877A", "16F87", "16F88"}) {
    auto chip = Make(part);
    FillAndProtect(*chip, 0x3FFF & ~0x2000 & ~0x0100);
    // Clears the two low bits, the ones CONFIG2 implements on the 16F87 and 16F88. The result is
    // compared below only for parts that have this word.
    chip->Memory().Set(ChipArea::kConfig, 0x2008, 0x3FFC);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    p.LoadConfig(0x3FFF);
    p.Command(kChipErase);
    p.WaitMs(10);
    ExpectBlank(*chip, /*configToo=*/true);
    if (chip->Part().config2Implemented) {
      EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2008), 0x3FFF);
    }
  }
}

TEST(ChipEraseTest, FromProgramSpaceKeepsTheConfigurationMemory) {
  auto chip = Make("16F877A");
  // Only bit 7 is cleared, so the chip is unprotected. Data memory is expected blank too, because
  // Chip Erase covers it even from program space.
  FillAndProtect(*chip, 0x3F7F);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadProgram(0x3FFF);
  p.Command(kChipErase);
  p.WaitMs(10);
  ExpectBlank(*chip, /*configToo=*/false);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x3F7F);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2000), 0x0001);
}

TEST(ChipEraseTest, TooShortAChipEraseErasesNothing) {
  auto chip = Make("16F88");
  FillAndProtect(*chip, 0x1FFF);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadConfig(0x3FFF);
  p.Command(kChipErase);
  // The same command is given 10 ms in the tests above. Leaving programming mode after 2 ms ends
  // the cycle early, and neither the protection nor the contents may change.
  p.WaitMs(2);
  p.LeaveVppLow();
  EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), 0x1FFF);
  EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0), 0x0100);
}

}  // namespace
