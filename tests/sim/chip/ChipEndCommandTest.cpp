// The 16F818/819, 16F716, 16F7x and 16F7x7: externally timed cycles that only their own End
// Programming command completes, the two-word latches of the 16F7x(7), their bulk erase and
// the parts without data EEPROM.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/sim/chip/ChipTestSupport.h"

namespace {

using simchip_test::kBeginEraseProgram;
using simchip_test::kBeginProgramOnly;
using simchip_test::kBulkEraseProgram;
using simchip_test::kChipErase;
using simchip_test::Make;

constexpr uint8_t kEnd17 = 0x17;
constexpr uint8_t kEnd0E = 0x0E;
constexpr uint8_t kEnd0A = 0x0A;

// One externally timed program cycle of a part, at the time Microchip's PICkit 2 gives it.
struct ExternalCycle {
  const char* part;
  uint8_t begin;
  uint8_t end;
  double ms;         // the time the cycle needs
  uint8_t wrongEnd;  // another family's End Programming
};

constexpr ExternalCycle kExternalCycles[] = {
    {"16F818", kBeginProgramOnly, kEnd17, 2, kEnd0E},
    {"16F819", kBeginProgramOnly, kEnd17, 2, kEnd0A},
    {"16F716", kBeginProgramOnly, kEnd0E, 2, kEnd17},
    {"16F72", kBeginEraseProgram, kEnd0E, 1, kEnd17},
    {"16F77", kBeginEraseProgram, kEnd0E, 1, kEnd17},
    {"16F737", kBeginEraseProgram, kEnd0E, 1, kEnd0A},
    {"16F777", kBeginEraseProgram, kEnd0E, 1, kEnd17},
};

class EndedCycleTest : public ::testing::TestWithParam<ExternalCycle> {
 protected:
  // Programs 0x1234 at word 4 (the first of a latch on every part), waits `ms`, sends
  // `end` (none when 0) and then, after a long pause, reads the word back.
  uint16_t Program(double ms, uint8_t end, bool leaveInstead = false) {
    const ExternalCycle& c = GetParam();
    chip_ = Make(c.part);
    TestProgrammer p(*chip_);
    p.EnterVddFirst();
    p.Increment(4);
    p.LoadProgram(0x1234);
    p.Command(c.begin);
    p.WaitMs(ms);
    if (end != 0) p.Command(end);
    p.WaitMs(50);
    if (leaveInstead) {
      p.LeaveVppLow();
      return chip_->Memory().Get(ChipArea::kProgram, 4);
    }
    return p.ReadProgram();
  }
  std::unique_ptr<PicChip> chip_;
};

TEST_P(EndedCycleTest, OnlyItsOwnEndCommandAfterItsTimeWritesTheCells) {
  const ExternalCycle& c = GetParam();
  EXPECT_EQ(Program(c.ms, c.end), 0x1234);
  EXPECT_EQ(chip_->Statistics().cyclesCompleted, 1);

  EXPECT_EQ(Program(c.ms - 0.1, c.end), 0x3FFF) << "cut short";
  EXPECT_EQ(chip_->Statistics().cyclesTooShort, 1);

  EXPECT_EQ(Program(c.ms, c.wrongEnd), 0x3FFF) << "ended by another command";
  EXPECT_EQ(chip_->Statistics().cyclesNotEnded, 1);

  EXPECT_EQ(Program(c.ms, 0), 0x3FFF) << "never ended: the next command is a read";
  EXPECT_EQ(chip_->Statistics().cyclesNotEnded, 1);

  EXPECT_EQ(Program(c.ms, 0, /*leaveInstead=*/true), 0x3FFF) << "programming mode left";
  EXPECT_EQ(chip_->Statistics().cyclesNotEnded, 1);
}

INSTANTIATE_TEST_SUITE_P(Parts, EndedCycleTest, ::testing::ValuesIn(kExternalCycles),
                         [](const auto& info) { return std::string(info.param.part); });

// The 16F7x(7) latch is a pair at an even and the following odd address: the word loaded at
// an odd address goes into the pair the cycle writes, at its odd place.
TEST(ChipPairs7xTest, ACycleWritesTheEvenOddPairAtTheAddress) {
  auto chip = Make("16F74");
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.Increment(6);
  p.LoadProgram(0x0106);
  p.Increment();
  p.LoadProgram(0x0107);
  p.Command(kBeginEraseProgram);
  p.WaitMs(1);
  p.Command(kEnd0E);
  p.Increment();
  p.LoadProgram(0x0108);  // pair 8/9, then a cycle at 9 with only 8 loaded: the odd latch
                          // still holds the word loaded for 7
  p.Increment();
  p.Command(kBeginEraseProgram);
  p.WaitMs(1);
  p.Command(kEnd0E);
  p.Increment();  // 10: loaded at an odd address, programmed from the next pair
  p.Increment();
  p.LoadProgram(0x010B);
  p.Increment();
  p.LoadProgram(0x010C);
  p.Command(kBeginEraseProgram);
  p.WaitMs(1);
  p.Command(kEnd0E);
  const ChipMemory& m = chip->Memory();
  EXPECT_EQ(m.Get(ChipArea::kProgram, 5), 0x3FFF);
  EXPECT_EQ(m.Get(ChipArea::kProgram, 6), 0x0106);
  EXPECT_EQ(m.Get(ChipArea::kProgram, 7), 0x0107);
  EXPECT_EQ(m.Get(ChipArea::kProgram, 8), 0x0108);
  EXPECT_EQ(m.Get(ChipArea::kProgram, 9), 0x0107);
  EXPECT_EQ(m.Get(ChipArea::kProgram, 11), 0x3FFF) << "the pair is 12/13";
  EXPECT_EQ(m.Get(ChipArea::kProgram, 12), 0x010C);
  EXPECT_EQ(m.Get(ChipArea::kProgram, 13), 0x010B);
}

TEST(ChipPairs7xTest, BeginProgrammingOnlyCannotSetBits) {
  auto chip = Make("16F767");
  chip->Memory().Set(ChipArea::kProgram, 0, 0x0F0F);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadProgram(0x3FF0);
  p.Command(kBeginEraseProgram);
  p.WaitMs(1);
  p.Command(kEnd0E);
  EXPECT_EQ(p.ReadProgram(), 0x0F00);
}

// Bulk Erase Program Memory from configuration memory takes program memory, the user IDs and
// the configuration words, protection with them, once its time has run.
struct BulkCase {
  const char* part;
  double ms;
};
constexpr BulkCase kBulkCases[] = {{"16F716", 10.92}, {"16F73", 32.76}, {"16F747", 32.76}};

class BulkEraseTest : public ::testing::TestWithParam<BulkCase> {};

TEST_P(BulkEraseTest, ErasesEverythingFromConfigurationMemoryOnlyAfterItsTime) {
  for (const double ms : {GetParam().ms - 0.1, GetParam().ms}) {
    SimChipOptions options;
    options.codeProtected = true;
    auto chip = Make(GetParam().part, options);
    chip->Memory().Set(ChipArea::kProgram, 3, 0x0123);
    chip->Memory().Set(ChipArea::kConfig, 0x2001, 0x0005);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    p.Increment(3);
    EXPECT_EQ(p.ReadProgram(), 0) << "protected";
    p.LeaveVppLow();
    p.EnterVddFirst();
    p.LoadConfig(0x3FFF);
    p.Command(kBulkEraseProgram);
    p.WaitMs(ms);
    p.LeaveVppLow();
    const bool done = ms >= GetParam().ms;
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 3), done ? 0x3FFF : 0x0123) << ms;
    EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2001), done ? 0x3FFF : 0x0005) << ms;
    EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007) == 0x3FFF, done) << ms;
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, BulkEraseTest, ::testing::ValuesIn(kBulkCases),
                         [](const auto& info) { return std::string(info.param.part); });

// The user IDs read back only their low bits on the 16F716 (7) and the 16F7x (4).
TEST(ChipUserIdsTest, ReadBackUnderThePartsMask) {
  const struct {
    const char* part;
    uint16_t read;
  } cases[] = {{"16F716", 0x0034}, {"16F76", 0x0004}, {"16F737", 0x0034}, {"16F819", 0x1234}};
  for (const auto& c : cases) {
    auto chip = Make(c.part);
    chip->Memory().Set(ChipArea::kConfig, 0x2000, 0x1234);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    p.LoadConfig(0x3FFF);
    EXPECT_EQ(p.ReadProgram(), c.read) << c.part;
  }
}

// The 16F818/819 chip erase takes everything, protected or not, and only after its time.
TEST(ChipErase818Test, ChipEraseLiftsProtectionAndEraseEverything) {
  for (const double ms : {10.82, 10.92}) {
    SimChipOptions options;
    options.codeProtected = true;
    auto chip = Make("16F818", options);
    chip->Memory().Set(ChipArea::kProgram, 0x3FF, 0x0ABC);
    chip->Memory().Set(ChipArea::kData, 0x7F, 0x42);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    p.LoadConfig(0x3FFF);
    p.Command(kChipErase);
    p.WaitMs(ms);
    p.LeaveVppLow();
    const bool done = ms >= 10.92;
    EXPECT_EQ(chip->Memory().Get(ChipArea::kProgram, 0x3FF), done ? 0x3FFF : 0x0ABC);
    EXPECT_EQ(chip->Memory().Get(ChipArea::kData, 0x7F), done ? 0xFF : 0x42);
    EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007) == 0x3FFF, done);
  }
}

// The memory file of a part without data EEPROM has an empty data section and reads back.
TEST(ChipMemoryFileNoDataTest, APartWithoutDataEepromKeepsItsCellsBetweenRuns) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("tesvo-simchip-16f716-memory-" + std::to_string(getpid()) + ".txt");
  std::filesystem::remove(file);
  SimChipOptions options;
  options.memoryFile = file.string();
  {
    auto chip = Make("16F716", options);
    chip->Memory().Set(ChipArea::kProgram, 0x7FF, 0x0ABC);
    std::string error;
    ASSERT_TRUE(chip->Save(&error)) << error;
  }
  auto again = Make("16F716", options);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Memory().Get(ChipArea::kProgram, 0x7FF), 0x0ABC);
  std::filesystem::remove(file);
}

}  // namespace
