// The Linux port grant (ioperm) through the grant seam of PortAccess.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "port/PortAccess.h"
#include "tests/support/FakePort.h"

namespace {

constexpr int64_t kTicksPerSecond = 1'000'000;  // one tick a microsecond

// Without the port grant no selection claims a port or touches a register: the selection
// fails as for a port that cannot be opened, so no device operation can run.
TEST(PortAccessTest, WithoutTheGrantSelectionsFailAndTouchNothing) {
  StepClock clock(kTicksPerSecond);
  RecordingPortIo io(clock);
  io.needsGrant = true;
  RecordingAlert alert;
  int grantCalls = 0;
  auto refuse = [&grantCalls](unsigned long, unsigned long, int) {
    ++grantCalls;
    errno = EPERM;
    return -1;
  };
  {
    PortAccess port(io, clock, alert, refuse);
    EXPECT_FALSE(port.Ready());
    ASSERT_EQ(alert.messages.size(), 1u);
    EXPECT_EQ(alert.messages[0].rfind("iogate.sysのインストールに失敗しました", 0), 0u);
    alert.messages.clear();
    EXPECT_FALSE(port.SelectPortByBase(0x378));
    EXPECT_FALSE(port.SelectPortByName("COM2"));
    EXPECT_EQ(alert.messages, (std::vector<std::string>{"LPT1ポートを初期化できませんでした",
                                                        "COM2ポートを初期化できませんでした"}));
    EXPECT_EQ(port.CurrentRow(), kNoPortRow);
    EXPECT_FALSE(port.PortOpen());
  }
  EXPECT_TRUE(io.claims.empty());
  EXPECT_TRUE(io.log.empty());
  EXPECT_EQ(grantCalls, 1) << "nothing was granted, so nothing is given back";
}

TEST(PortAccessTest, GrantedAccessIsGivenBackAtShutdown) {
  StepClock clock(kTicksPerSecond);
  RecordingPortIo io(clock);
  io.needsGrant = true;
  RecordingAlert alert;
  int granted = 0;
  auto grant = [&granted](unsigned long, unsigned long, int turnOn) {
    granted += turnOn != 0 ? 1 : -1;
    return 0;
  };
  {
    PortAccess port(io, clock, alert, grant);
    EXPECT_TRUE(port.Ready());
    EXPECT_GT(granted, 0);
    EXPECT_TRUE(port.SelectPortByName("LPT1"));
  }
  EXPECT_EQ(granted, 0);
  EXPECT_TRUE(alert.messages.empty());
}

}  // namespace
