#pragma once

#include <memory>
#include <string>

// While it lives, SIGINT, SIGTERM and SIGHUP (where the system has it) no longer end
// tesvo-cli at once: they ask the port to stop (backend/PortStop.h), so that a chip command
// ends at its next register write with the lines at rest and says what it left unfinished.
// Blocking calls are not restarted, so that a question waiting for its answer gives up.
// The previous handlers come back when it goes.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

// The exit status of a program a signal asked to stop, as shells report one it ended:
// 128 + the signal (SIGHUP 129, SIGINT 130, SIGTERM 143).
constexpr int ExitStatusOfSignal(int signal) {
  return 128 + signal;
}

// "SIGINT", "SIGTERM", "SIGHUP", else "signal N".
std::string SignalName(int signal);
