#include <gtest/gtest.h>

#include "backend/DirectPortIo.h"

// The in and out instructions themselves fault without the port grant, so nothing here lets
// an access reach them: only the claim and the address guard are checked.
namespace {

TEST(DirectPortIoTest, NeedsTheGrantAndClaimsOnlyTablePorts) {
  DirectPortIo io;
  EXPECT_TRUE(io.NeedsPortGrant());
  EXPECT_FALSE(io.Claimed());
  EXPECT_FALSE(io.Claim("LPT1", 0x3BC));
  EXPECT_FALSE(io.Claim("lpt1", 0x378));
  EXPECT_FALSE(io.Claimed());
  if (!DirectPortIo::kAvailable) GTEST_SKIP() << "no port instructions on this processor";
  EXPECT_TRUE(io.Claim("LPT1", 0x378));
  EXPECT_TRUE(io.Claimed());
  io.Release();
  EXPECT_FALSE(io.Claimed());
}

TEST(DirectPortIoTest, ReachesOnlyTheClaimedPortsRegisters) {
  DirectPortIo io;
  EXPECT_FALSE(io.Reaches(0x378));
  if (!DirectPortIo::kAvailable) GTEST_SKIP() << "no port instructions on this processor";
  ASSERT_TRUE(io.Claim("LPT2", 0x3BC));
  EXPECT_FALSE(io.Reaches(0x3BB));
  EXPECT_TRUE(io.Reaches(0x3BC));
  EXPECT_TRUE(io.Reaches(0x3BE));
  EXPECT_FALSE(io.Reaches(0x3BF));
  EXPECT_FALSE(io.Reaches(0x3C0));  // the video adapter's registers
  ASSERT_TRUE(io.Claim("COM1", 0x3F8));
  EXPECT_FALSE(io.Reaches(0x3BC));
  EXPECT_TRUE(io.Reaches(0x3F8));
  EXPECT_TRUE(io.Reaches(0x3FF));
  EXPECT_FALSE(io.Reaches(0x400));
  // Off the claimed port nothing executes: a read gives the undecoded value.
  EXPECT_EQ(io.In(0x378), 0xFF);
  io.Out(0x378, 0x34);
  io.Release();
  EXPECT_FALSE(io.Reaches(0x3F8));
  EXPECT_EQ(io.In(0x3F8), 0xFF);
}

}  // namespace
