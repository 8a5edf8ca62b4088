#pragma once

#include <cstdint>

// The high-resolution counter that every busy wait spins on. Monotonic; the frequency is
// fixed and known before the first read. A frequency of 0 means the counter is unusable.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual int64_t Frequency() const = 0;  // ticks per second
  virtual int64_t Counter() = 0;          // current tick count
};
