#include "port/PrecisionTimer.h"

#include <chrono>

namespace {

using FallbackClock = std::chrono::steady_clock;

constexpr int64_t kFallbackTicksPerSecond = FallbackClock::period::den / FallbackClock::period::num;

}  // namespace

PrecisionTimer::PrecisionTimer(TimeSource& clock) : frequency(clock.Frequency()), clock_(clock) {}

int64_t PrecisionTimer::Sample() {
  if (UsesCounter()) return clock_.Counter();
  return FallbackClock::now().time_since_epoch().count();
}

int64_t PrecisionTimer::TicksPerSecond() const {
  return UsesCounter() ? frequency : kFallbackTicksPerSecond;
}

void PrecisionTimer::Wait(uint32_t n, int64_t unitsPerSecond) {
  if (n == 0) return;
  const int64_t wanted = static_cast<int32_t>(n);
  const int64_t ticksPerSecond = TicksPerSecond();
  start = Sample();
  do {
    now = Sample();
  } while ((now - start) * unitsPerSecond / ticksPerSecond < wanted);
}
