#include "port/ProgrammingClock.h"

#include <chrono>
#include <cstdint>

double ProgrammingClock::Seconds() const {
  const int64_t frequency = source_.Frequency();
  if (frequency <= 0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  return static_cast<double>(source_.Counter()) / static_cast<double>(frequency);
}
