#pragma once

#include <cstdint>

#include "port/TimeSource.h"

// The system's monotonic clock (CLOCK_MONOTONIC) counted in nanoseconds. Reports a frequency
// of 0 when the clock cannot be read, so that the waits refuse it instead of dividing by it.
class SystemTimeSource : public TimeSource {
 public:
  SystemTimeSource();
  int64_t Frequency() const override { return frequency_; }
  int64_t Counter() override;

 private:
  int64_t frequency_;
};
