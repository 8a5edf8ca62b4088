#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#endif

#include <chrono>
#include <thread>

#include "port/SystemTimeSource.h"
#include "port/VirtualClock.h"

namespace {

// Windows: the performance counter at the frequency the system reports for it. Elsewhere:
// CLOCK_MONOTONIC in nanoseconds.
int64_t SystemCounterFrequency() {
#if defined(_WIN32)
  LARGE_INTEGER frequency{};
  return QueryPerformanceFrequency(&frequency) ? frequency.QuadPart : 0;
#else
  return 1'000'000'000;
#endif
}

TEST(SystemTimeSourceTest, CountsMonotonicallyAtTheSystemCountersFrequency) {
  SystemTimeSource clock;
  EXPECT_EQ(clock.Frequency(), SystemCounterFrequency());
  int64_t previous = clock.Counter();
  EXPECT_GT(previous, 0);
  for (int i = 0; i < 1000; ++i) {
    const int64_t now = clock.Counter();
    ASSERT_GE(now, previous);
    previous = now;
  }
}

// Ticks divided by the frequency are seconds: a pause measured on the counter lies within
// the same pause measured on the standard library's steady clock.
TEST(SystemTimeSourceTest, ElapsedTicksOverTheFrequencyAreSeconds) {
  SystemTimeSource clock;
  ASSERT_GT(clock.Frequency(), 0);
  const auto outerStart = std::chrono::steady_clock::now();
  const int64_t start = clock.Counter();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const int64_t end = clock.Counter();
  const auto outerEnd = std::chrono::steady_clock::now();
  const double counted = static_cast<double>(end - start) / static_cast<double>(clock.Frequency());
  const double outer = std::chrono::duration<double>(outerEnd - outerStart).count();
  EXPECT_GE(counted, 0.030 - 0.002);
  EXPECT_LE(counted, outer + 0.002);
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
