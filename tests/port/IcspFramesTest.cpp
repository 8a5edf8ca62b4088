// The frames as they appear on the output register of a recording port.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "port/PortAccess.h"
#include "tests/support/FakePort.h"

namespace {

struct Rig {
  explicit Rig(const char* portName) {
    port->SetClkCycleTime(3);
    EXPECT_TRUE(port->SelectPortByName(portName));
    io.log.clear();
  }
  uint16_t Output() const { return static_cast<uint16_t>(port->Current().base + outputOffset()); }
  int outputOffset() const { return port->Kind() == kParallelPort ? 0 : 4; }
  std::vector<uint8_t> Outputs() const { return io.Writes(Output()); }

  StepClock clock{1'000'000};
  RecordingPortIo io{clock};
  RecordingAlert alert;
  std::unique_ptr<PortAccess> port = std::make_unique<PortAccess>(io, clock, alert);
};

// The data bits a sequence of output patterns clocks into the target: the data bit held at
// each falling edge of the clock.
std::vector<int> ClockedBits(const std::vector<uint8_t>& outputs) {
  std::vector<int> bits;
  for (size_t i = 1; i < outputs.size(); ++i) {
    if ((outputs[i - 1] & 0x02) != 0 && (outputs[i] & 0x02) == 0) bits.push_back(outputs[i] & 1);
  }
  return bits;
}

TEST(IcspFramesTest, CommandGoesLeastSignificantBitFirstWithDataSetAtTheRisingEdge) {
  for (const char* name : {"LPT1", "COM2"}) {
    Rig rig(name);
    rig.port->SendCommand(24);
    const std::vector<uint8_t> expected{0x08, 0x0A, 0x08, 0x0A, 0x08, 0x0A, 0x08,
                                        0x0B, 0x09, 0x0B, 0x09, 0x0A, 0x08};
    EXPECT_EQ(rig.Outputs(), expected) << name;
    EXPECT_EQ(ClockedBits(rig.Outputs()), (std::vector<int>{0, 0, 0, 1, 1, 0}));
  }
}

TEST(IcspFramesTest, CommandSendsOnlyItsLowSixBits) {
  Rig rig("LPT1");
  rig.port->SendCommand(0xFF);
  EXPECT_EQ(ClockedBits(rig.Outputs()), std::vector<int>(6, 1));
}

TEST(IcspFramesTest, DataWordGoesBetweenZeroStartAndStopBitsAndLosesItsTopTwoBits) {
  struct Case {
    uint16_t word;
    std::vector<int> bits;
  };
  const Case cases[] = {
      {0xFFFF, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
      {0x0000, std::vector<int>(16, 0)},
      {0x2001, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    Rig rig("COM1");
    rig.port->SendCommandWithData(2, c.word);
    std::vector<int> bits = ClockedBits(rig.Outputs());
    ASSERT_EQ(bits.size(), 22u);
    EXPECT_EQ(std::vector<int>(bits.begin(), bits.begin() + 6),
              (std::vector<int>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(bits.begin() + 6, bits.end()), c.bits) << c.word;
    EXPECT_EQ(rig.Outputs().back(), 0x08);
  }
}

TEST(IcspFramesTest, EveryClockPhaseLastsAtLeastTheCycleTime) {
  Rig rig("LPT2");
  rig.port->SendCommandWithData(3, 0x1555);
  std::vector<int64_t> stamps;
  for (const auto& r : rig.io.log) stamps.push_back(r.ticks);
  // The last write of the frame (the stop bit's clock fall) is followed by no wait.
  for (size_t i = 1; i < stamps.size(); ++i) EXPECT_GE(stamps[i] - stamps[i - 1], 3) << i;
}

TEST(IcspFramesTest, CycleTimeZeroWritesWithoutWaiting) {
  Rig rig("LPT1");
  rig.port->SetClkCycleTime(0);
  rig.clock.reads = 0;
  rig.port->SendCommandWithData(2, 0x3FFF);
  EXPECT_EQ(rig.clock.reads, 0);
}

struct ReadCase {
  const char* port;
  uint16_t input;
  uint8_t released;
  uint8_t releasedHigh;
  uint8_t one;   // input value for a data bit of 1
  uint8_t zero;  // and of 0
};

class IcspReadFrameTest : public testing::TestWithParam<ReadCase> {};

TEST_P(IcspReadFrameTest, ReleasesTheDataLineSamplesAfterEachFallAndDrivesItLowAfter) {
  const ReadCase c = GetParam();
  for (uint16_t word : {uint16_t{0x3FFF}, uint16_t{0}, uint16_t{0x2A5C}}) {
    Rig rig(c.port);
    int sample = 0;
    rig.io.dataIn = [&](uint16_t address) -> uint8_t {
      EXPECT_EQ(address, c.input);
      return ((word >> sample++) & 1) != 0 ? c.one : c.zero;
    };
    EXPECT_EQ(rig.port->ReadCommandData(4), word) << c.port;
    EXPECT_EQ(sample, 14);
    const std::vector<uint8_t> out = rig.Outputs();
    ASSERT_EQ(out.size(), 13u + 1 + 32 + 1);
    // After the command: release with the clock low, 15 clocks (start and 14 data bits),
    // the stop bit, then the line driven low again.
    EXPECT_EQ(out[13], c.released);
    for (size_t i = 14; i + 1 < out.size(); i += 2) {
      EXPECT_EQ(out[i], c.releasedHigh) << i;
      EXPECT_EQ(out[i + 1], c.released) << i;
    }
    EXPECT_EQ(out.back(), 0x08);
    // Each sample follows a falling edge at once.
    for (size_t i = 1; i < rig.io.log.size(); ++i) {
      if (rig.io.log[i].kind == PortAccessRecord::kIn) {
        EXPECT_EQ(rig.io.log[i - 1].value, c.released);
      }
    }
    rig.io.dataIn = nullptr;  // the shutdown reads the line control register
  }
}

INSTANTIATE_TEST_SUITE_P(Ports, IcspReadFrameTest,
                         testing::Values(ReadCase{"LPT1", 0x379, 0x0C, 0x0E, 0x00, 0x80},
                                         ReadCase{"COM1", 0x3FE, 0x09, 0x0B, 0x10, 0x00}));

// Rest for 1 ms, powered in reset, PGD driven low while MCLR is still held (tset0), MCLR up,
// then the hold time (thld0) before the first clock, whatever the clock-phase time.
TEST(IcspFramesTest, ParallelEntryDrivesTheLinesLowBeforeVppAndHoldsThemBeforeTheFirstClock) {
  for (int32_t phase : {0, 3}) {
    Rig rig("LPT3");
    rig.port->SetClkCycleTime(phase);
    rig.port->EnterProgramMode();
    rig.port->SendCommand(0);
    const auto& log = rig.io.log;
    ASSERT_GE(log.size(), 5u);
    const std::vector<uint8_t> outputs = rig.Outputs();
    EXPECT_EQ(std::vector<uint8_t>(outputs.begin(), outputs.begin() + 4),
              (std::vector<uint8_t>{0x34, 0x24, 0x20, 0x08}))
        << phase;
    EXPECT_GE(log[1].ticks - log[0].ticks, 1'000);
    EXPECT_GE(log[3].ticks - log[2].ticks, 1) << "tset0";
    const auto firstClock = std::find_if(log.begin(), log.end(),
                                         [](const PortAccessRecord& r) { return r.value & 0x02; });
    ASSERT_NE(firstClock, log.end());
    EXPECT_GE(firstClock->ticks - log[3].ticks, 5) << "thld0 at phase " << phase;
    rig.port->ExitProgramMode();
    EXPECT_EQ(rig.Outputs().back(), 0x34);
    EXPECT_GE(rig.clock.ticks - log.back().ticks, 10'000);
    EXPECT_FALSE(rig.io.Touched(0x27A));
  }
}

TEST(IcspFramesTest, SerialEntryHoldsTheVoltageOffTenMillisecondsThenWaitsThirtyAfterOn) {
  Rig rig("COM2");
  rig.io.registers[0x2FB] = 0x03;
  rig.port->EnterProgramMode();
  const int64_t entered = rig.clock.ticks;
  rig.port->SendCommand(0);
  std::vector<PortAccessRecord> lineControlWrites;
  int64_t firstFrame = -1;
  for (const auto& r : rig.io.log) {
    if (r.kind != PortAccessRecord::kOut) continue;
    if (r.address == 0x2FB) lineControlWrites.push_back(r);
    if (r.address == 0x2FC && firstFrame < 0) firstFrame = r.ticks;
  }
  ASSERT_EQ(lineControlWrites.size(), 2u);
  EXPECT_EQ(lineControlWrites[0].value, 0x03);
  EXPECT_EQ(lineControlWrites[1].value, 0x43);
  EXPECT_GE(lineControlWrites[1].ticks - lineControlWrites[0].ticks, 10'000);
  EXPECT_GE(firstFrame - lineControlWrites[1].ticks, 30'000);
  EXPECT_LE(firstFrame, entered);
  rig.port->ExitProgramMode();
  EXPECT_EQ(rig.io.registers[0x2FB], 0x03);
}

}  // namespace
