#pragma once

#include <cstdint>

#include "port/TimeSource.h"

// Busy waits in milliseconds, tenths of a millisecond (the programming cycles of a device
// row) and microseconds on the high-resolution counter. Every delay of
// the programming path spins here; nothing sleeps and nothing is allocated.
//
// A counter that reports a frequency of zero (or less) cannot be divided by, so the timer
// then spins on the system's monotonic clock instead and the waits keep their length.
class PrecisionTimer {
 public:
  explicit PrecisionTimer(TimeSource& clock);
  virtual ~PrecisionTimer() = default;
  PrecisionTimer(const PrecisionTimer&) = delete;
  PrecisionTimer& operator=(const PrecisionTimer&) = delete;

  // Return once at least n units have passed since the first counter sample of the call.
  // A count of 0 returns at once without reading the counter; a count of 2^31 or more is
  // negative as a signed 32-bit value and returns after the first sample.
  void WaitMilliseconds(uint32_t n) { Wait(n, 1'000); }
  void WaitTenthsOfMilliseconds(uint32_t n) { Wait(n, 10'000); }
  void WaitMicroseconds(uint32_t n) { Wait(n, 1'000'000); }

  // True when the waits run on the injected counter, false when on the fallback clock.
  bool UsesCounter() const { return frequency > 0; }

 protected:
  int64_t now = 0;        // counter value of the latest sample inside a wait
  int64_t start = 0;      // counter value sampled at the beginning of the current wait
  int64_t frequency = 0;  // counter ticks per second, read once at construction

 private:
  void Wait(uint32_t n, int64_t unitsPerSecond);
  int64_t Sample();
  int64_t TicksPerSecond() const;

  TimeSource& clock_;
};
