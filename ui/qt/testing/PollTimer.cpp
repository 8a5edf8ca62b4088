#include "ui/testing/PollTimer.h"

#include <QTimer>

struct PollTimer::State {
  QTimer timer;
};

PollTimer::PollTimer(int intervalMs, std::function<void()> tick)
    : state_(std::make_unique<State>()) {
  state_->timer.setInterval(intervalMs);
  QObject::connect(&state_->timer, &QTimer::timeout, std::move(tick));
  state_->timer.start();
}

PollTimer::~PollTimer() = default;

void PollTimer::Stop() {
  state_->timer.stop();
}
