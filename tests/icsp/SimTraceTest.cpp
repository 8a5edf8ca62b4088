// The frame patterns of whole device operations, as the simulated port records them.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "sim/MemoryTrace.h"
#include "tests/support/SimRig.h"

namespace {

TEST(SimTraceTest, ParallelWriteAllNeverWritesTheControlRegisterAndUsesOnlyKnownPatterns) {
  SimRig rig("PIC16F84A", "LPT1");
  DeviceInfo row = ShippedRow("PIC16F84A");
  row.progSize = 64;
  rig.Use(row);
  FillPattern(rig.image, 1);
  MemoryTrace trace;
  rig.io.AddTraceSink(&trace);
  CProgrammer& programmer = *rig.programmer;
  programmer.EraseDevice(row);
  EXPECT_TRUE(programmer.WriteVerifyProgram(kWriteAfterErase, rig.image));
  EXPECT_TRUE(programmer.WriteVerifyData(kWriteAfterErase, rig.image));
  EXPECT_TRUE(programmer.WriteVerifyConfig(kWriteAfterErase, rig.image));
  rig.io.RemoveTraceSink(&trace);
  EXPECT_TRUE(trace.AccessesTo(0x37A).empty() || [&] {
    for (const auto& a : trace.AccessesTo(0x37A)) {
      if (a.write) return false;
    }
    return true;
  }());
  const std::vector<uint8_t> writes = trace.WritesTo(0x378);
  const std::set<uint8_t> seen(writes.begin(), writes.end());
  EXPECT_EQ(seen, (std::set<uint8_t>{0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0E, 0x20, 0x24, 0x34}));
  EXPECT_EQ(writes.back(), 0x34) << "the operations end at rest";
}

// On the socket's pins, for both programmer circuits and any clock-phase time: PGC and PGD
// low for tset0 (100 ns) before VPP rises, and nothing moving on them for thld0 (5 µs) after.
TEST(SimTraceTest, EntryHoldsClockAndDataLowAroundTheRiseOfVpp) {
  for (const char* portName : {"LPT1", "COM1"}) {
    for (int32_t phase : {0, 2}) {
      SimRig rig("PIC16F877", portName);
      rig.programmer->port.SetClkCycleTime(phase);
      MemoryTrace trace;
      rig.io.AddTraceSink(&trace);
      // Selected again under the trace, so that the lines' state before the entry is on it.
      ASSERT_TRUE(rig.programmer->port.SelectPortByName(portName));
      EXPECT_EQ(rig.programmer->ReadDeviceId(), 0x4D) << portName;
      rig.io.RemoveTraceSink(&trace);
      const std::vector<LineSample>& lines = trace.Lines();
      const auto vppUp =
          std::find_if(lines.begin(), lines.end(), [](const LineSample& s) { return s.pins.vpp; });
      ASSERT_NE(vppUp, lines.end()) << portName;
      EXPECT_TRUE(vppUp->pins.vdd);
      int64_t lowSince = lines.front().ns;
      for (auto it = lines.begin(); it != vppUp; ++it) {
        if (it->pins.clock || it->pins.data) lowSince = std::next(it)->ns;
      }
      EXPECT_GE(vppUp->ns - lowSince, 100) << portName << " tset0";
      const auto firstMove = std::find_if(vppUp, lines.end(), [&](const LineSample& s) {
        return s.pins.clock != vppUp->pins.clock || s.pins.data != vppUp->pins.data;
      });
      ASSERT_NE(firstMove, lines.end());
      EXPECT_GE(firstMove->ns - vppUp->ns, 5'000) << portName << " thld0";
      EXPECT_EQ(rig.chip->Statistics().entriesRefused, 0) << portName;
    }
  }
}

TEST(SimTraceTest, SerialReadFrameHoldsDtrHighAndReturnsToIdle) {
  SimRig rig("PIC16F877A", "COM1");
  MemoryTrace trace;
  rig.io.AddTraceSink(&trace);
  EXPECT_EQ(rig.programmer->ReadDeviceId(), 0x71);
  rig.io.RemoveTraceSink(&trace);
  const std::vector<uint8_t> writes = trace.WritesTo(0x3FC);
  const std::set<uint8_t> seen(writes.begin(), writes.end());
  EXPECT_EQ(seen, (std::set<uint8_t>{0x08, 0x09, 0x0A, 0x0B}));
  // The read frame: released with the clock low, then sixteen released clocks (start bit,
  // fourteen data bits, stop bit), then the line driven low again.
  std::vector<uint8_t> frame{0x09};
  for (int i = 0; i < 16; ++i) frame.insert(frame.end(), {0x0B, 0x09});
  frame.push_back(0x08);
  int frames = 0;
  for (size_t i = 0; i + frame.size() <= writes.size(); ++i) {
    if (std::equal(frame.begin(), frame.end(), writes.begin() + static_cast<long>(i))) ++frames;
  }
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(writes.back(), 0x08);
  // The line control register switches the programming voltage: off 10 ms, then on.
  std::vector<RegisterAccess> breaks;
  for (const auto& a : trace.AccessesTo(0x3FB)) {
    if (a.write) breaks.push_back(a);
  }
  ASSERT_GE(breaks.size(), 3u);
  EXPECT_EQ(breaks[0].value & 0x40, 0);
  EXPECT_EQ(breaks[1].value & 0x40, 0x40);
  EXPECT_GE(breaks[1].ns - breaks[0].ns, 10'000'000);
  EXPECT_EQ(breaks.back().value & 0x40, 0);
}

}  // namespace
