#include "port/PrecisionTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "tests/support/FakePort.h"

namespace {

TEST(PrecisionTimerTest, ZeroReturnsWithoutReadingTheCounter) {
  StepClock clock(1'000'000);
  PrecisionTimer timer(clock);
  timer.WaitMilliseconds(0);
  timer.WaitMicroseconds(0);
  EXPECT_EQ(clock.reads, 0);
}

TEST(PrecisionTimerTest, CountsOfTwoToTheThirtyFirstAndAboveReturnAfterOneSample) {
  for (uint32_t n : {0x8000'0000u, 0xFFFF'FFFFu}) {
    StepClock clock(1'000'000);
    PrecisionTimer timer(clock);
    timer.WaitMilliseconds(n);
    EXPECT_EQ(clock.reads, 2) << n;  // the start sample and one more
    timer.WaitMicroseconds(n);
    EXPECT_EQ(clock.reads, 4) << n;
  }
}

enum class Unit { kMilliseconds, kTenthsOfMilliseconds, kMicroseconds };

struct WaitCase {
  int64_t frequency;
  int64_t step;
  Unit unit;
  uint32_t n;
  int64_t minimumTicks;
};

class PrecisionTimerLengthTest : public testing::TestWithParam<WaitCase> {};

// The wait lasts at least n units from its first sample and at most one polling step more.
TEST_P(PrecisionTimerLengthTest, LastsAtLeastTheCountAndAtMostOneStepMore) {
  const WaitCase c = GetParam();
  StepClock clock(c.frequency, c.step);
  PrecisionTimer timer(clock);
  clock.ticks = 123'456'789;  // time before the call is not counted
  const int64_t before = clock.ticks;
  switch (c.unit) {
    case Unit::kMilliseconds:
      timer.WaitMilliseconds(c.n);
      break;
    case Unit::kTenthsOfMilliseconds:
      timer.WaitTenthsOfMilliseconds(c.n);
      break;
    case Unit::kMicroseconds:
      timer.WaitMicroseconds(c.n);
      break;
  }
  const int64_t waited = clock.ticks - (before + c.step);  // from the first sample
  EXPECT_GE(waited, c.minimumTicks);
  EXPECT_LT(waited, c.minimumTicks + c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrecisionTimerLengthTest,
    testing::Values(WaitCase{1'000'000, 1, Unit::kMilliseconds, 5, 5'000},
                    WaitCase{1'000'000, 1, Unit::kMicroseconds, 7, 7},
                    WaitCase{3'579'545, 1, Unit::kMicroseconds, 1, 4},
                    WaitCase{1'000'000'000, 333, Unit::kMicroseconds, 10, 10'000},
                    WaitCase{1'000'000'000, 1'000'000, Unit::kMilliseconds, 10, 10'000'000},
                    WaitCase{10'000'000, 7, Unit::kMilliseconds, 2, 20'000},
                    // 2.5 ms, and one tenth on a counter that does not
                    // divide evenly into tenths.
                    WaitCase{1'000'000, 1, Unit::kTenthsOfMilliseconds, 25, 2'500},
                    WaitCase{3'579'545, 1, Unit::kTenthsOfMilliseconds, 1, 358}));

// A counter without a frequency cannot be divided by: the timer spins on the system's
// monotonic clock instead, and the waits still last their length.
TEST(PrecisionTimerTest, ZeroFrequencyFallsBackToTheMonotonicClock) {
  for (int64_t frequency : {int64_t{0}, int64_t{-1}}) {
    StepClock clock(frequency);
    PrecisionTimer timer(clock);
    EXPECT_FALSE(timer.UsesCounter());
    const auto begin = std::chrono::steady_clock::now();
    timer.WaitMilliseconds(3);
    timer.WaitMicroseconds(500);
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    EXPECT_GE(elapsed, std::chrono::microseconds(3'500));
    EXPECT_EQ(clock.reads, 0);
  }
}

}  // namespace
