#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/linux/IoctlLayer.h"

// A parallel port behind ppdev and a tty's modem lines, as the device files show them, with
// every call recorded and any call made to fail on demand. One device serves every path.
class FakeIoctlLayer : public IoctlLayer {
 public:
  struct Call {
    std::string name;  // "open", "close" or the request's name, e.g. "PPWDATA"
    int fd = -1;
    int value = 0;  // the argument passed in, or the value handed back
  };

  int Open(const std::string& path, int flags) override;
  int Close(int fd) override;
  int Ioctl(int fd, unsigned long request, void* arg) override;

  // The names of the recorded calls, in order.
  std::vector<std::string> Names() const;
  void ClearCalls() { calls.clear(); }

  std::vector<Call> calls;
  std::map<std::string, int> openErrno;   // path -> errno its open fails with
  std::map<std::string, int> failErrno;   // request name -> errno it fails with
  std::vector<std::string> openAttempts;  // every path asked for, failed opens included
  std::string openedPath;
  int openedFlags = 0;
  std::set<int> openFds;

  // The device's state.
  uint8_t data = 0;
  uint8_t control = 0;
  uint8_t status = 0x7F;  // ppdev hands over the raw register
  bool parportClaimed = false;
  bool parportExclusive = false;
  int modemLines = 0;  // TIOCM_* bits
  bool breakOn = false;
  bool ttyExclusive = false;

 private:
  int nextFd_ = 3;
};
