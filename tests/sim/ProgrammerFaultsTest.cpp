#include <gtest/gtest.h>

#include <vector>

#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "tests/support/TestChip.h"

namespace {

// Reads the data line `count` times through the port's input bit, with the line released.
std::vector<bool> ReadData(SimPortIo& io, const char* port, int count) {
  const bool parallel = port[0] == 'L';
  const uint16_t base = parallel ? 0x378 : 0x3F8;
  io.Out(parallel ? base : base + 4, parallel ? 0x0C : 0x09);
  std::vector<bool> levels;
  for (int i = 0; i < count; ++i) {
    const uint8_t value = io.In(parallel ? base + 1 : base + 6);
    levels.push_back(parallel ? (value & 0x80) == 0 : (value & 0x10) != 0);
  }
  return levels;
}

TEST(LineFaultsTest, AnEmptySocketReadsTheUndrivenLevel) {
  for (const char* port : {"LPT1", "COM1"}) {
    for (bool high : {true, false}) {
      SCOPED_TRACE(std::string(port) + (high ? " floating high" : " floating low"));
      VirtualClock clock;
      SimPortIo io(clock);
      TestChip chip;
      chip.output = !high;  // would be read if the chip were there
      ASSERT_TRUE(io.AttachProgrammer(port, &chip, {.chipAbsent = true, .undrivenHigh = high}));
      EXPECT_EQ(ReadData(io, port, 14), std::vector<bool>(14, high));
      EXPECT_TRUE(chip.drives.empty());
      EXPECT_TRUE(chip.sampledAt.empty());
    }
  }
}

TEST(LineFaultsTest, AChipThatDoesNotDriveLeavesTheLineUndriven) {
  VirtualClock clock;
  SimPortIo io(clock);
  TestChip chip;
  ASSERT_TRUE(io.AttachProgrammer("LPT1", &chip, {.undrivenHigh = false}));
  EXPECT_EQ(ReadData(io, "LPT1", 3), std::vector<bool>(3, false));
  // While the programmer drives the line, the input shows the programmer's own level.
  io.Out(0x378, 0x09);
  EXPECT_EQ(io.In(0x379) & 0x80, 0);
}

TEST(LineFaultsTest, NoiseFlipsSamplesAtItsRateAndRepeatsWithItsSeed) {
  auto flips = [](double rate, uint32_t seed) {
    VirtualClock clock;
    SimPortIo io(clock);
    TestChip chip;
    chip.output = true;
    io.AttachProgrammer("COM1", &chip, {.flipRate = rate, .seed = seed});
    std::vector<bool> flipped;
    for (bool level : ReadData(io, "COM1", 10000)) flipped.push_back(!level);
    return flipped;
  };
  auto count = [](const std::vector<bool>& v) { return std::count(v.begin(), v.end(), true); };

  EXPECT_EQ(count(flips(0.0, 1)), 0);
  EXPECT_EQ(count(flips(1.0, 1)), 10000);
  const std::vector<bool> some = flips(0.05, 7);
  EXPECT_GT(count(some), 350);
  EXPECT_LT(count(some), 650);
  EXPECT_EQ(flips(0.05, 7), some);
  EXPECT_NE(flips(0.05, 8), some);
}

}  // namespace
