#include "backend/PortStop.h"

#include <atomic>

namespace {
// Lock-free, so that a signal handler may set it.
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);
}  // namespace

void RequestPortStop(int signal) noexcept {
  int none = 0;
  stopSignal.compare_exchange_strong(none, signal);
}

int PortStopSignal() noexcept {
  return stopSignal.load();
}

void ClearPortStop() noexcept {
  stopSignal.store(0);
}
