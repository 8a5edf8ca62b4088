#pragma once

#include <cstdint>

#include "port/TimeSource.h"

// The system's high-resolution counter: QueryPerformanceCounter at the frequency that
// QueryPerformanceFrequency reports on Windows, CLOCK_MONOTONIC in nanoseconds elsewhere.
// Reports a frequency of 0 when the counter cannot be read, so that the waits refuse it
// instead of dividing by it.
class SystemTimeSource : public TimeSource {
 public:
  SystemTimeSource();
  int64_t Frequency() const override { return frequency_; }
  int64_t Counter() override;

 private:
  int64_t frequency_;
};
