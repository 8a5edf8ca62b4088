#include "port/VirtualClock.h"

#include <algorithm>

VirtualClock::VirtualClock(int64_t readStepNs, int64_t startNs)
    // A step of 0 would let a busy wait spin forever.
    : readStepNs_(std::max<int64_t>(readStepNs, 1)), nowNs_(std::max<int64_t>(startNs, 0)) {}

int64_t VirtualClock::Counter() {
  const int64_t value = nowNs_;
  nowNs_ += readStepNs_;
  ++reads_;
  return value;
}

void VirtualClock::Advance(int64_t ns) {
  if (ns > 0) nowNs_ += ns;
}
