#include <gtest/gtest.h>

#include <array>

#include "sim/ProgrammerWiring.h"

namespace {

struct PinCase {
  uint8_t pattern;
  const char* meaning;
  PinLevels pins;
};

// The parallel data register's patterns and what the socket sees for each.
TEST(ProgrammerWiringTest, ParallelPatternsSwitchTheSocketAsTheProtocolExpects) {
  const PinCase cases[] = {
      {0x34,
       "rest: no supply, no programming voltage, data released",
       {.vpp = false, .vdd = false, .clock = false, .data = true, .dataDriven = false}},
      {0x24,
       "entry and shutdown: supply on, chip held in reset",
       {.vpp = false, .vdd = true, .clock = false, .data = true, .dataDriven = false}},
      {0x08,
       "frame: clock low, data 0",
       {.vpp = true, .vdd = true, .clock = false, .data = false, .dataDriven = true}},
      {0x09,
       "frame: clock low, data 1",
       {.vpp = true, .vdd = true, .clock = false, .data = true, .dataDriven = true}},
      {0x0A,
       "frame: clock high, data 0",
       {.vpp = true, .vdd = true, .clock = true, .data = false, .dataDriven = true}},
      {0x0B,
       "frame: clock high, data 1",
       {.vpp = true, .vdd = true, .clock = true, .data = true, .dataDriven = true}},
      {0x0C,
       "read: clock low, data released",
       {.vpp = true, .vdd = true, .clock = false, .data = true, .dataDriven = false}},
      {0x0E,
       "read: clock high, data released",
       {.vpp = true, .vdd = true, .clock = true, .data = true, .dataDriven = false}},
      {0x28,
       "clamp wins over the programming voltage",
       {.vpp = false, .vdd = true, .clock = false, .data = false, .dataDriven = true}},
  };
  for (const PinCase& c : cases) {
    SCOPED_TRACE(c.meaning);
    const std::array<uint8_t, 8> registers{c.pattern};
    EXPECT_EQ(PinsFor(ParallelWiring(), registers.data(), true, true), c.pins);
    // Claiming does not power a parallel programmer: the register alone decides.
    EXPECT_EQ(PinsFor(ParallelWiring(), registers.data(), false, true), c.pins);
  }
}

TEST(ProgrammerWiringTest, SerialModemLinesBreakAndClaimDriveTheSocket) {
  struct SerialCase {
    uint8_t lcr, mcr;
    bool claimed;
    const char* meaning;
    PinLevels pins;
  };
  const SerialCase cases[] = {
      {0x00,
       0x08,
       true,
       "rest: break clear, DTR and RTS low",
       {.vpp = false, .vdd = true, .clock = false, .data = false, .dataDriven = true}},
      {0x40,
       0x08,
       true,
       "programming voltage on",
       {.vpp = true, .vdd = true, .clock = false, .data = false, .dataDriven = true}},
      {0x43,
       0x0A,
       true,
       "clock high, data 0; other line control bits ignored",
       {.vpp = true, .vdd = true, .clock = true, .data = false, .dataDriven = true}},
      {0x40,
       0x0B,
       true,
       "clock high, DTR high lets the chip drive over the pull-up",
       {.vpp = true, .vdd = true, .clock = true, .data = true, .dataDriven = false}},
      {0x40,
       0x09,
       false,
       "port not in use: no supply",
       {.vpp = true, .vdd = false, .clock = false, .data = true, .dataDriven = false}},
  };
  for (const SerialCase& c : cases) {
    SCOPED_TRACE(c.meaning);
    std::array<uint8_t, 8> registers{};
    registers[3] = c.lcr;
    registers[4] = c.mcr;
    EXPECT_EQ(PinsFor(SerialWiring(), registers.data(), c.claimed, true), c.pins);
  }
}

TEST(ProgrammerWiringTest, AReleasedLineSettlesAtTheUndrivenLevel) {
  const std::array<uint8_t, 8> registers{0x0C};
  EXPECT_TRUE(PinsFor(ParallelWiring(), registers.data(), true, true).data);
  EXPECT_FALSE(PinsFor(ParallelWiring(), registers.data(), true, false).data);
}

}  // namespace
