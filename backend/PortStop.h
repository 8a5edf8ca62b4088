#pragma once

#include <exception>

// A request to stop what runs on the port, made from a signal handler (tesvo-cli's way out
// on SIGINT, SIGTERM and SIGHUP while a chip command drives the lines) or by the user's
// キャンセル in the window. RestingPortIo acts on it at the next register write.

// What a request made by the user rather than by a signal gives as its signal.
inline constexpr int kStopByUser = -1;

// Async-signal-safe. `signal` (non-zero) is the one that asked, or kStopByUser; the first
// request counts.
void RequestPortStop(int signal) noexcept;
// The signal of the request, 0 while none was made.
int PortStopSignal() noexcept;
// Forgets the request (a new command, a test).
void ClearPortStop() noexcept;

// Thrown out of the register write at which a stop request was seen, after the lines were
// put at rest.
class PortStopped : public std::exception {
 public:
  explicit PortStopped(int signal) : signal_(signal) {}
  const char* what() const noexcept override { return "the port was stopped by a signal"; }
  int Signal() const { return signal_; }

 private:
  int signal_;
};
