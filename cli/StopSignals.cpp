#include "cli/StopSignals.h"

#include <csignal>
#include <iterator>

#include "backend/PortStop.h"
#include "cli/CliTexts.h"

std::string SignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
#if defined(SIGHUP)
    case SIGHUP:
      return "SIGHUP";
#endif
    default:
      return Fill(CliText().otherSignal, {std::to_string(signal)});
  }
}

namespace {
void AskToStop(int signal) {
  RequestPortStop(signal);
}
}  // namespace

#if defined(_WIN32)

// Windows knows no sigaction: signal() installs the handler, which stays installed there.
struct StopSignals::Saved {
  static constexpr int kSignals[] = {SIGINT, SIGTERM};
  void (*previous[std::size(kSignals)])(int) = {};
};

StopSignals::StopSignals() : saved_(std::make_unique<Saved>()) {
  for (size_t i = 0; i < std::size(Saved::kSignals); ++i) {
    saved_->previous[i] = std::signal(Saved::kSignals[i], AskToStop);
  }
}

StopSignals::~StopSignals() {
  for (size_t i = 0; i < std::size(Saved::kSignals); ++i) {
    std::signal(Saved::kSignals[i], saved_->previous[i]);
  }
}

#else

struct StopSignals::Saved {
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction previous[std::size(kSignals)] = {};
};

StopSignals::StopSignals() : saved_(std::make_unique<Saved>()) {
  struct sigaction action = {};
  action.sa_handler = AskToStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read of the terminal ends with EINTR
  for (size_t i = 0; i < std::size(Saved::kSignals); ++i) {
    sigaction(Saved::kSignals[i], &action, &saved_->previous[i]);
  }
}

StopSignals::~StopSignals() {
  for (size_t i = 0; i < std::size(Saved::kSignals); ++i) {
    sigaction(Saved::kSignals[i], &saved_->previous[i], nullptr);
  }
}

#endif
