#include <gtest/gtest.h>

#include <sstream>

#include "port/VirtualClock.h"
#include "sim/MemoryTrace.h"
#include "sim/SimPortIo.h"
#include "sim/TextTraceWriter.h"
#include "sim/VcdWriter.h"
#include "tests/support/TestChip.h"

namespace {

TEST(TraceTest, MemoryTraceKeepsAccessesAndLineChanges) {
  VirtualClock clock;
  SimPortIo io(clock, 1000);
  TestChip chip;
  MemoryTrace trace;
  io.AddTraceSink(&trace);
  ASSERT_TRUE(io.AttachProgrammer("LPT1", &chip));
  io.Out(0x378, 0x34);
  io.Out(0x378, 0x08);
  io.Out(0x378, 0x08);
  io.In(0x379);
  io.Out(0x3F8, 0x41);

  EXPECT_EQ(trace.WritesTo(0x378), (std::vector<uint8_t>{0x34, 0x08, 0x08}));
  EXPECT_TRUE(trace.WritesTo(0x37A).empty());  // the control register was never written
  ASSERT_EQ(trace.AccessesTo(0x379).size(), 1u);
  EXPECT_FALSE(trace.AccessesTo(0x379)[0].write);

  // Attach, two pin changes, one sample; the repeated write changes nothing.
  ASSERT_EQ(trace.Lines().size(), 4u);
  EXPECT_EQ(trace.Lines()[2].ns, 1000);
  EXPECT_TRUE(trace.Lines()[2].pins.vpp);
  EXPECT_EQ(trace.Lines()[3].ns, 3000);
  EXPECT_EQ(trace.Lines()[3].dataIn, std::optional<bool>(false));  // driven 0 by the programmer
  trace.Clear();
  EXPECT_TRUE(trace.Accesses().empty());
  EXPECT_TRUE(trace.Lines().empty());
}

TEST(TraceTest, TextTraceHasOneAccessPerLineFromTheOrigin) {
  std::ostringstream text;
  TextTraceWriter writer(text, 500);
  writer.OnAccess({500, 0x378, 0x34, true});
  writer.OnAccess({1500, 0x379, 0x7F, false});
  writer.OnAccess({12345679401, 0x2FC, 0x0B, true});
  EXPECT_EQ(text.str(),
            "# time_ns access address value\n"
            "0 W 378 34\n"
            "1000 R 379 7F\n"
            "12345678901 W 2FC 0B\n");
}

TEST(TraceTest, VcdDumpsChangesFromTheOrigin) {
  std::ostringstream vcd;
  VcdWriter writer(vcd, 3000);
  PinLevels rest{.vpp = false, .vdd = false, .clock = false, .data = true, .dataDriven = false};
  PinLevels frame{.vpp = true, .vdd = true, .clock = true, .data = false, .dataDriven = true};
  writer.OnLines({5000, rest, std::nullopt});
  writer.OnLines({7000, frame, std::nullopt});
  writer.OnLines({7000, frame, true});
  writer.OnLines({6000, rest, true});  // a sample stamped earlier stays at the last time
  EXPECT_EQ(vcd.str(),
            "$version Tesvo simulated programmer $end\n"
            "$timescale 1ns $end\n"
            "$scope module programmer $end\n"
            "$var wire 1 c clock $end\n"
            "$var wire 1 d data_out $end\n"
            "$var wire 1 i data_in $end\n"
            "$var wire 1 p vpp $end\n"
            "$var wire 1 v vdd $end\n"
            "$upscope $end\n"
            "$enddefinitions $end\n"
            "#2000\n0c\nzd\n0p\n0v\n"
            "#4000\n1c\n0d\n1p\n1v\n1i\n"
            "0c\nzd\n0p\n0v\n");
}

}  // namespace
