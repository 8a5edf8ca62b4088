#pragma once

#include <cstdint>

#include "port/TimeSource.h"

// A counter in nanoseconds that moves only when it is read or advanced. Every read moves it
// on by a small fixed step, so a busy wait on it ends after a bounded number of reads; the
// simulated port advances it by the cost of each register access. Operations timed on it
// therefore take the virtual time they would take on the real port, in far less real time.
class VirtualClock : public TimeSource {
 public:
  static constexpr int64_t kDefaultReadStepNs = 1000;

  explicit VirtualClock(int64_t readStepNs = kDefaultReadStepNs, int64_t startNs = 0);

  int64_t Frequency() const override { return 1'000'000'000; }
  // The current time; the clock then moves on by the read step.
  int64_t Counter() override;

  // The current time, without moving the clock.
  int64_t Now() const { return nowNs_; }
  // Moves the clock on; negative amounts are ignored, the clock never goes back.
  void Advance(int64_t ns);
  int64_t ReadStep() const { return readStepNs_; }
  int64_t Reads() const { return reads_; }

 private:
  int64_t readStepNs_;
  int64_t nowNs_;
  int64_t reads_ = 0;
};
