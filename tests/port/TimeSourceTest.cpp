#include <gtest/gtest.h>

#include "port/SystemTimeSource.h"
#include "port/VirtualClock.h"

namespace {

TEST(SystemTimeSourceTest, CountsNanosecondsMonotonically) {
  SystemTimeSource clock;
  EXPECT_EQ(clock.Frequency(), 1'000'000'000);
  int64_t previous = clock.Counter();
  EXPECT_GT(previous, 0);
  for (int i = 0; i < 1000; ++i) {
    const int64_t now = clock.Counter();
    ASSERT_GE(now, previous);
    previous = now;
  }
}

TEST(VirtualClockTest, EveryReadMovesItOnByTheStep) {
  VirtualClock clock(250, 1000);
  EXPECT_EQ(clock.Frequency(), 1'000'000'000);
  EXPECT_EQ(clock.Counter(), 1000);
  EXPECT_EQ(clock.Counter(), 1250);
  EXPECT_EQ(clock.Now(), 1500);
  EXPECT_EQ(clock.Now(), 1500);  // looking does not move it
  EXPECT_EQ(clock.Reads(), 2);
}

TEST(VirtualClockTest, AdvancesExplicitlyAndNeverGoesBack) {
  VirtualClock clock;
  EXPECT_EQ(clock.ReadStep(), VirtualClock::kDefaultReadStepNs);
  clock.Advance(10'000'000);
  EXPECT_EQ(clock.Now(), 10'000'000);
  clock.Advance(-5);
  EXPECT_EQ(clock.Now(), 10'000'000);
}

TEST(VirtualClockTest, AStepOfZeroStillEndsABusyWait) {
  VirtualClock clock(0, -7);
  EXPECT_EQ(clock.Now(), 0);
  const int64_t start = clock.Counter();
  int reads = 0;
  while (clock.Counter() - start < 10 && reads < 100) ++reads;
  EXPECT_LT(reads, 100);
}

}  // namespace
