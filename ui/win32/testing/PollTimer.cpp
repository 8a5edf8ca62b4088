// A thread timer with its own procedure: it fires in whichever message loop runs on the test's
// thread, the modal loops of dialog boxes and message boxes included.
#include "ui/testing/PollTimer.h"

#include <windows.h>

#include <map>

struct PollTimer::State {
  UINT_PTR id = 0;
  std::function<void()> tick;
};

namespace {
std::map<UINT_PTR, PollTimer::State*>& Timers() {
  static std::map<UINT_PTR, PollTimer::State*> timers;
  return timers;
}

void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
  auto found = Timers().find(id);
  if (found == Timers().end()) return;
  // Copy: the tick may stop or destroy its timer.
  const std::function<void()> tick = found->second->tick;
  tick();
}
}  // namespace

PollTimer::PollTimer(int intervalMs, std::function<void()> tick)
    : state_(std::make_unique<State>()) {
  state_->tick = std::move(tick);
  state_->id = SetTimer(nullptr, 0, static_cast<UINT>(intervalMs), Fire);
  if (state_->id != 0) Timers()[state_->id] = state_.get();
}

PollTimer::~PollTimer() {
  Stop();
}

void PollTimer::Stop() {
  if (state_->id == 0) return;
  KillTimer(nullptr, state_->id);
  Timers().erase(state_->id);
  state_->id = 0;
}
