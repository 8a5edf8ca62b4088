#pragma once

#include "port/TimeSource.h"

// Seconds on the clock the programmer's waits run on: real time on a real port, simulated
// time on a simulated one, so that a reported duration is the one the chip went through. A
// counter without a frequency is replaced by the system's monotonic clock, as the waits
// themselves do.
class ProgrammingClock {
 public:
  explicit ProgrammingClock(TimeSource& source) : source_(source) {}
  double Seconds() const;

 private:
  TimeSource& source_;
};
