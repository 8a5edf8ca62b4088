#pragma once

#include <functional>
#include <memory>

// While one exists, SIGTERM and SIGHUP (the desktop ending the session, the terminal going
// away) do not end the process: each calls `onSessionEnd` from the event loop, the next time
// it runs. The handler itself only writes a byte to a pipe that the loop watches. The
// previous handlers come back when it goes. Where the system has no such signals it does
// nothing.
class QtSessionEnd {
 public:
  explicit QtSessionEnd(std::function<void()> onSessionEnd);
  ~QtSessionEnd();
  QtSessionEnd(const QtSessionEnd&) = delete;
  QtSessionEnd& operator=(const QtSessionEnd&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
