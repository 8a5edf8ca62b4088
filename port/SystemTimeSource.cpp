#include "port/SystemTimeSource.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <time.h>
#endif

namespace {

#if defined(_WIN32)

int64_t ReadFrequency() {
  LARGE_INTEGER frequency{};
  return QueryPerformanceFrequency(&frequency) ? frequency.QuadPart : 0;
}

int64_t ReadCounter() {
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

#else

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

bool ReadMonotonic(int64_t* ns) {
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return false;
  *ns = static_cast<int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
  return true;
}

int64_t ReadFrequency() {
  int64_t probe = 0;
  return ReadMonotonic(&probe) ? kNanosecondsPerSecond : 0;
}

int64_t ReadCounter() {
  int64_t ns = 0;
  ReadMonotonic(&ns);
  return ns;
}

#endif

}  // namespace

SystemTimeSource::SystemTimeSource() : frequency_(ReadFrequency()) {}

int64_t SystemTimeSource::Counter() {
  return ReadCounter();
}
