#pragma once

#include <functional>
#include <memory>

// For tests: calls `tick` every `intervalMs` milliseconds from the message loop of the thread
// that made it (modal loops included) until it is stopped or destroyed.
class PollTimer {
 public:
  PollTimer(int intervalMs, std::function<void()> tick);
  ~PollTimer();
  PollTimer(const PollTimer&) = delete;
  PollTimer& operator=(const PollTimer&) = delete;

  void Stop();

  struct State;

 private:
  std::unique_ptr<State> state_;
};
