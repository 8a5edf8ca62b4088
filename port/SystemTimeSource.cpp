#include "port/SystemTimeSource.h"

#include <time.h>

namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

bool ReadMonotonic(int64_t* ns) {
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return false;
  *ns = static_cast<int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
  return true;
}

}  // namespace

SystemTimeSource::SystemTimeSource() {
  int64_t probe = 0;
  frequency_ = ReadMonotonic(&probe) ? kNanosecondsPerSecond : 0;
}

int64_t SystemTimeSource::Counter() {
  int64_t ns = 0;
  ReadMonotonic(&ns);
  return ns;
}
