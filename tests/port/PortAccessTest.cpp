#include "port/PortAccess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "port/PortTexts.h"
#include "tests/support/FakePort.h"
#include "tests/support/TextTables.h"

namespace {

constexpr int64_t kTicksPerSecond = 1'000'000;  // one tick a microsecond

struct Rig {
  StepClock clock{kTicksPerSecond};
  RecordingPortIo io{clock};
  RecordingAlert alert;
  std::unique_ptr<PortAccess> port = std::make_unique<PortAccess>(io, clock, alert);
};

TEST(PortAccessTest, ConstructionOpensNoPortAndTouchesNoRegister) {
  Rig rig;
  EXPECT_TRUE(rig.port->Ready());
  EXPECT_FALSE(rig.port->PortOpen());
  EXPECT_EQ(rig.port->Current().name, "COM1");
  EXPECT_EQ(rig.port->Current().base, 0x3F8);
  EXPECT_TRUE(rig.io.log.empty());
  EXPECT_TRUE(rig.io.claims.empty());
  EXPECT_TRUE(rig.alert.messages.empty());
}

struct RowCase {
  const char* name;
  uint16_t base;
  PortKind kind;
};

class PortAccessRowTest : public testing::TestWithParam<RowCase> {};

// After a selection the lines rest: parallel data register 0x34; serial modem control 0x08
// (DTR and RTS low, OUT2 set) with break clear; then the settle time of 10 ms passes.
TEST_P(PortAccessRowTest, SelectionClaimsTheRowAndPutsTheLinesAtRest) {
  const RowCase c = GetParam();
  for (bool byName : {true, false}) {
    Rig rig;
    rig.io.registers[static_cast<uint16_t>(c.base + 3)] = 0xC3;  // break set, other bits kept
    const bool selected =
        byName ? rig.port->SelectPortByName(c.name) : rig.port->SelectPortByBase(c.base);
    ASSERT_TRUE(selected) << c.name;
    EXPECT_TRUE(rig.port->PortOpen());
    EXPECT_EQ(rig.io.claims, std::vector<std::string>{c.name});
    EXPECT_EQ(rig.io.claimedBase, c.base);
    EXPECT_EQ(rig.port->Current().name, c.name);
    EXPECT_EQ(rig.port->Kind(), c.kind);
    if (c.kind == kParallelPort) {
      EXPECT_EQ(rig.io.Writes(c.base), std::vector<uint8_t>{0x34});
    } else {
      EXPECT_EQ(rig.io.Writes(c.base + 4), std::vector<uint8_t>{0x08});
      EXPECT_EQ(rig.io.Writes(c.base + 3), std::vector<uint8_t>{0x83});
    }
    EXPECT_FALSE(rig.io.Touched(c.base + 2)) << "the parallel control register is never written";
    EXPECT_GE(rig.clock.ticks - rig.io.log.back().ticks, 10'000);
    EXPECT_TRUE(rig.alert.messages.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PortAccessRowTest,
    testing::Values(RowCase{"LPT1", 0x378, kParallelPort}, RowCase{"LPT2", 0x3BC, kParallelPort},
                    RowCase{"LPT3", 0x278, kParallelPort}, RowCase{"COM1", 0x3F8, kSerialPort},
                    RowCase{"COM2", 0x2F8, kSerialPort}, RowCase{"COM3", 0x3E8, kSerialPort},
                    RowCase{"COM4", 0x2E8, kSerialPort}));

void ExpectFailedTo(Rig& rig, const std::string& shownName) {
  EXPECT_FALSE(rig.port->PortOpen());
  EXPECT_EQ(rig.port->CurrentRow(), kNoPortRow);
  EXPECT_EQ(rig.port->Current().name, "失敗");
  EXPECT_EQ(rig.port->Current().base, 0);
  ASSERT_EQ(rig.alert.messages.size(), 1u);
  EXPECT_EQ(rig.alert.messages[0], shownName + "ポートを初期化できませんでした");
}

// The lookup is exact, byte for byte; a miss names the row that was current before.
TEST(PortAccessTest, NameThatMatchesNoRowFailsNamingThePreviousRow) {
  for (const char* name : {"lpt1", "LPT4", "", "LPT1 ", "失敗"}) {
    Rig rig;
    EXPECT_FALSE(rig.port->SelectPortByName(name)) << name;
    ExpectFailedTo(rig, "COM1");
    EXPECT_TRUE(rig.io.claims.empty());
    EXPECT_TRUE(rig.io.log.empty());
  }
}

TEST(PortAccessTest, BaseThatMatchesNoRowClosesTheOpenPortAndFails) {
  Rig rig;
  ASSERT_TRUE(rig.port->SelectPortByName("LPT2"));
  const size_t accesses = rig.io.log.size();
  EXPECT_FALSE(rig.port->SelectPortByBase(0x379));
  EXPECT_FALSE(rig.port->SelectPortByBase(0));  // row 7's base is no port
  EXPECT_EQ(rig.io.log.size(), accesses) << "a failed selection touches no register";
  EXPECT_EQ(rig.io.releases, 1);
  EXPECT_EQ(rig.alert.messages, (std::vector<std::string>{"LPT2ポートを初期化できませんでした",
                                                          "失敗ポートを初期化できませんでした"}));
  EXPECT_FALSE(rig.port->PortOpen());
  EXPECT_EQ(rig.port->CurrentRow(), kNoPortRow);
}

TEST(PortAccessTest, ThePortLayersTextsInEnglish) {
  ExpectTablesMatch(kPortTextsJapanese, kPortTextsEnglish);
  SetCurrentLanguage(Language::kEnglish);
  Rig rig;
  EXPECT_FALSE(rig.port->SelectPortByName("LPT4"));
  SetCurrentLanguage(Language::kJapanese);
  EXPECT_EQ(rig.alert.messages, std::vector<std::string>{"The port COM1 could not be set up"});
}

TEST(PortAccessTest, PortThatCannotBeClaimedFailsNamingThatPort) {
  Rig rig;
  rig.io.refusedName = "LPT3";
  ASSERT_TRUE(rig.port->SelectPortByName("COM2"));
  EXPECT_FALSE(rig.port->SelectPortByBase(0x278));
  ExpectFailedTo(rig, "LPT3");
  EXPECT_EQ(rig.io.releases, 1);  // COM2 was given back first
}

TEST(PortAccessTest, SelectingTheOpenPortAgainReclaimsItAndRestsItAgain) {
  Rig rig;
  ASSERT_TRUE(rig.port->SelectPortByName("LPT1"));
  const int64_t firstEnd = rig.clock.ticks;
  ASSERT_TRUE(rig.port->SelectPortByName("LPT1"));
  EXPECT_EQ(rig.io.releases, 1);
  EXPECT_EQ(rig.io.claims.size(), 2u);
  EXPECT_EQ(rig.io.Writes(0x378), (std::vector<uint8_t>{0x34, 0x34}));
  EXPECT_GE(rig.clock.ticks - firstEnd, 10'000);
  EXPECT_TRUE(rig.port->PortOpen());
}

TEST(PortAccessTest, DataBitFollowsTheRuleOfThePortKind) {
  struct Case {
    const char* port;
    uint16_t inputAddress;
    uint8_t value;
    bool bit;
  };
  for (const Case c : {Case{"LPT1", 0x379, 0x00, true}, Case{"LPT1", 0x379, 0x80, false},
                       Case{"LPT1", 0x379, 0x7F, true}, Case{"COM1", 0x3FE, 0x10, true},
                       Case{"COM1", 0x3FE, 0xEF, false}, Case{"COM4", 0x2EE, 0x00, false}}) {
    Rig rig;
    ASSERT_TRUE(rig.port->SelectPortByName(c.port));
    rig.io.registers[c.inputAddress] = c.value;
    EXPECT_EQ(rig.port->ReadDataBit(), c.bit) << c.port << " " << int{c.value};
  }
}

TEST(PortAccessTest, ShutdownLeavesParallelLinesAtTheEntryPattern) {
  Rig rig;
  ASSERT_TRUE(rig.port->SelectPortByName("LPT1"));
  rig.port.reset();
  EXPECT_EQ(rig.io.Writes(0x378).back(), 0x24);
  EXPECT_FALSE(rig.io.Claimed());
  EXPECT_FALSE(rig.io.Touched(0x37A));
}

TEST(PortAccessTest, ShutdownSwitchesTheSerialProgrammingVoltageOffAndSettles) {
  Rig rig;
  ASSERT_TRUE(rig.port->SelectPortByName("COM3"));
  rig.io.registers[0x3EB] = 0x43;
  const int64_t before = rig.clock.ticks;
  rig.port.reset();
  EXPECT_EQ(rig.io.Writes(0x3EB).back(), 0x03);
  EXPECT_GE(rig.clock.ticks - before, 10'000);
  EXPECT_FALSE(rig.io.Claimed());
}

TEST(PortAccessTest, ShutdownWithoutAnOpenPortTouchesNoRegister) {
  Rig rig;
  EXPECT_FALSE(rig.port->SelectPortByName("LPT9"));
  rig.port.reset();
  EXPECT_TRUE(rig.io.log.empty());
}

}  // namespace
