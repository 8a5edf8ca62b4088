#include <gtest/gtest.h>

#include "port/SystemTimeSource.h"
#include "port/VirtualClock.h"
#include "sim/MemoryTrace.h"
#include "sim/SimPortIo.h"
#include "tests/support/TestChip.h"

namespace {

constexpr uint16_t kLpt1 = 0x378;
constexpr uint16_t kCom1 = 0x3F8;

TEST(SimPortIoTest, RegistersBehaveAsAPlainRegisterFile) {
  VirtualClock clock;
  SimPortIo io(clock);
  struct Case {
    uint16_t address;
    uint8_t written;
    uint8_t reads;
    const char* what;
  };
  const Case cases[] = {
      {kLpt1, 0x34, 0x34, "parallel data latch"},
      {kLpt1 + 1, 0x00, 0x7F, "parallel status: inputs pulled up, takes no writes"},
      {kLpt1 + 2, 0x0C, 0x0C, "parallel control latch"},
      {0x27A, 0x05, 0x05, "LPT3 control latch"},
      {kCom1 + 2, 0xC7, 0x01, "interrupt identification: nothing pending"},
      {kCom1 + 3, 0x1B, 0x1B, "line control"},
      {kCom1 + 4, 0x0B, 0x0B, "modem control"},
      {kCom1 + 5, 0x00, 0x60, "line status: transmitter empty"},
      {kCom1 + 6, 0xFF, 0x00, "modem status: nothing connected"},
      {0x2EF, 0x5A, 0x5A, "COM4 scratch"},
      {0x3BF, 0x12, 0xFF, "past LPT2's three registers"},
      {0x300, 0x12, 0xFF, "no port"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    io.Out(c.address, c.written);
    EXPECT_EQ(io.In(c.address), c.reads);
  }
  // Ports keep their registers apart.
  EXPECT_EQ(io.In(0x3BC), 0x00);
  EXPECT_EQ(io.In(0x2F8 + 3), 0x00);
}

TEST(SimPortIoTest, EveryAccessCostsItsVirtualTime) {
  VirtualClock clock(100, 5000);
  SimPortIo io(clock, 1000);
  MemoryTrace trace;
  io.AddTraceSink(&trace);
  io.Out(kLpt1, 0x34);
  io.In(kLpt1 + 1);
  io.Out(0x300, 0x01);  // off the ports: costs the same bus cycle
  EXPECT_EQ(clock.Now(), 8000);
  const std::vector<RegisterAccess> expected = {
      {5000, kLpt1, 0x34, true}, {6000, kLpt1 + 1, 0x7F, false}, {7000, 0x300, 0x01, true}};
  EXPECT_EQ(trace.Accesses(), expected);
  EXPECT_EQ(io.NowNs(), 8000);
}

TEST(SimPortIoTest, OnTheRealClockAccessesAreStampedWithMonotonicTime) {
  SystemTimeSource clock;
  SimPortIo io(clock);
  MemoryTrace trace;
  io.AddTraceSink(&trace);
  for (int i = 0; i < 100; ++i) io.Out(kLpt1, static_cast<uint8_t>(i));
  for (size_t i = 1; i < trace.Accesses().size(); ++i) {
    ASSERT_GE(trace.Accesses()[i].ns, trace.Accesses()[i - 1].ns);
  }
  EXPECT_GT(trace.Accesses().front().ns, 0);
}

TEST(SimPortIoTest, TheChipIsDrivenOnEveryPinChangeAtItsTime) {
  VirtualClock clock;
  SimPortIo io(clock, 1000);
  TestChip chip;
  ASSERT_TRUE(io.AttachProgrammer("LPT1", &chip));
  ASSERT_EQ(chip.drives.size(), 1u);  // the power-on state of the data register
  EXPECT_TRUE(chip.drives[0].pins.vdd);

  io.Out(kLpt1, 0x34);
  io.Out(kLpt1, 0x34);      // no change
  io.Out(kLpt1 + 2, 0x00);  // control register: not wired
  io.Out(kLpt1, 0x24);
  io.Out(kLpt1, 0x08);
  io.Out(0x3F8 + 4, 0x0B);  // another port
  ASSERT_EQ(chip.drives.size(), 4u);
  EXPECT_FALSE(chip.drives[1].pins.vdd);
  EXPECT_EQ(chip.drives[1].ns, 0);
  EXPECT_TRUE(chip.drives[2].pins.vdd);
  EXPECT_FALSE(chip.drives[2].pins.vpp);
  EXPECT_EQ(chip.drives[2].ns, 3000);
  EXPECT_TRUE(chip.drives[3].pins.vpp);
  EXPECT_EQ(chip.drives[3].ns, 4000);
}

TEST(SimPortIoTest, TheDataInputIsSampledFromTheChipAtTheRead) {
  VirtualClock clock;
  SimPortIo io(clock, 1000);
  TestChip chip;
  ASSERT_TRUE(io.AttachProgrammer("LPT2", &chip));
  io.Out(0x3BC, 0x0C);
  chip.output = true;
  EXPECT_EQ(io.In(0x3BD), 0x7F);  // bit 7 reads 0 for a 1
  chip.output = false;
  EXPECT_EQ(io.In(0x3BD), 0xFF);
  EXPECT_EQ(chip.sampledAt, (std::vector<int64_t>{1000, 2000}));
  // The other ports' inputs stay as they were.
  EXPECT_EQ(io.In(0x378 + 1), 0x7F);
}

TEST(SimPortIoTest, ASerialProgrammerIsPoweredWhileItsPortIsClaimed) {
  VirtualClock clock;
  SimPortIo io(clock);
  TestChip chip;
  ASSERT_TRUE(io.AttachProgrammer("COM2", &chip));
  EXPECT_FALSE(chip.drives.back().pins.vdd);
  ASSERT_TRUE(io.Claim("COM2", 0x2F8));
  EXPECT_TRUE(chip.drives.back().pins.vdd);
  ASSERT_TRUE(io.Claim("COM1", 0x3F8));  // claiming another port lets COM2 go
  EXPECT_FALSE(chip.drives.back().pins.vdd);
  ASSERT_TRUE(io.Claim("COM2", 0x2F8));
  io.Release();
  EXPECT_FALSE(chip.drives.back().pins.vdd);
  EXPECT_FALSE(io.Claimed());

  chip.output = true;
  io.Out(0x2F8 + 4, 0x09);
  EXPECT_EQ(io.In(0x2F8 + 6) & 0x10, 0x10);  // CTS as the line
  chip.output = false;
  EXPECT_EQ(io.In(0x2F8 + 6) & 0x10, 0x00);
}

TEST(SimPortIoTest, AttachRefusesUnknownPortsAndReplacesTheProgrammer) {
  VirtualClock clock;
  SimPortIo io(clock);
  TestChip first, second;
  EXPECT_FALSE(io.AttachProgrammer("LPT4", &first));
  EXPECT_EQ(io.ProgrammerPort(), nullptr);
  ASSERT_TRUE(io.AttachProgrammer("LPT1", &first));
  ASSERT_TRUE(io.AttachProgrammer("COM1", &second));
  EXPECT_EQ(io.ProgrammerPort()->name, "COM1");
  const size_t firstDrives = first.drives.size();
  io.Out(kLpt1, 0x08);
  EXPECT_EQ(first.drives.size(), firstDrives);
  EXPECT_EQ(io.In(kLpt1 + 1), 0x7F);  // no programmer on LPT1 any more
}

TEST(SimPortIoTest, PeekSpendsNoTimeAndLeavesNoTrace) {
  VirtualClock clock;
  SimPortIo io(clock);
  MemoryTrace trace;
  io.AddTraceSink(&trace);
  io.Out(kLpt1, 0x24);
  const int64_t now = clock.Now();
  EXPECT_EQ(io.Peek(kLpt1), 0x24);
  EXPECT_EQ(io.Peek(0x300), 0xFF);
  EXPECT_EQ(clock.Now(), now);
  EXPECT_EQ(trace.Accesses().size(), 1u);
  io.RemoveTraceSink(&trace);
  io.Out(kLpt1, 0x34);
  EXPECT_EQ(trace.Accesses().size(), 1u);
}

}  // namespace
