#include "tests/backend/FakeIoctlLayer.h"

#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>

namespace {

const char* RequestName(unsigned long request) {
  switch (request) {
    case PPEXCL:
      return "PPEXCL";
    case PPCLAIM:
      return "PPCLAIM";
    case PPRELEASE:
      return "PPRELEASE";
    case PPWDATA:
      return "PPWDATA";
    case PPRDATA:
      return "PPRDATA";
    case PPRSTATUS:
      return "PPRSTATUS";
    case PPWCONTROL:
      return "PPWCONTROL";
    case PPRCONTROL:
      return "PPRCONTROL";
    case TIOCEXCL:
      return "TIOCEXCL";
    case TIOCNXCL:
      return "TIOCNXCL";
    case TIOCMGET:
      return "TIOCMGET";
    case TIOCMSET:
      return "TIOCMSET";
    case TIOCMBIS:
      return "TIOCMBIS";
    case TIOCMBIC:
      return "TIOCMBIC";
    case TIOCSBRK:
      return "TIOCSBRK";
    case TIOCCBRK:
      return "TIOCCBRK";
    default:
      return "unknown";
  }
}

}  // namespace

int FakeIoctlLayer::Open(const std::string& path, int flags) {
  calls.push_back({"open", -1, flags});
  openAttempts.push_back(path);
  if (auto found = openErrno.find(path); found != openErrno.end()) return -found->second;
  openedPath = path;
  openedFlags = flags;
  const int fd = nextFd_++;
  openFds.insert(fd);
  modemLines |= TIOCM_DTR | TIOCM_RTS;  // a tty raises both lines when it is opened
  return fd;
}

int FakeIoctlLayer::Close(int fd) {
  calls.push_back({"close", fd, 0});
  return openFds.erase(fd) == 1 ? 0 : -EBADF;
}

int FakeIoctlLayer::Ioctl(int fd, unsigned long request, void* arg) {
  const std::string name = RequestName(request);
  auto* byte = static_cast<unsigned char*>(arg);
  auto* number = static_cast<int*>(arg);
  int value = 0;
  if (name == "PPWDATA" || name == "PPWCONTROL") value = *byte;
  if (name == "TIOCMSET" || name == "TIOCMBIS" || name == "TIOCMBIC") value = *number;
  calls.push_back({name, fd, value});
  if (openFds.count(fd) == 0) return -EBADF;
  if (auto found = failErrno.find(name); found != failErrno.end()) return -found->second;

  if (name == "PPEXCL") {
    parportExclusive = true;
  } else if (name == "PPCLAIM") {
    parportClaimed = true;
  } else if (name == "PPRELEASE") {
    parportClaimed = false;
  } else if (name == "PPWDATA") {
    data = *byte;
  } else if (name == "PPRDATA") {
    *byte = data;
  } else if (name == "PPRSTATUS") {
    *byte = status;
  } else if (name == "PPWCONTROL") {
    control = *byte;
  } else if (name == "PPRCONTROL") {
    *byte = control;
  } else if (name == "TIOCEXCL") {
    ttyExclusive = true;
  } else if (name == "TIOCNXCL") {
    ttyExclusive = false;
  } else if (name == "TIOCMGET") {
    *number = modemLines;
  } else if (name == "TIOCMSET") {
    modemLines = *number;
  } else if (name == "TIOCMBIS") {
    modemLines |= *number;
  } else if (name == "TIOCMBIC") {
    modemLines &= ~*number;
  } else if (name == "TIOCSBRK") {
    breakOn = true;
  } else if (name == "TIOCCBRK") {
    breakOn = false;
  } else {
    return -ENOTTY;
  }
  return 0;
}

std::vector<std::string> FakeIoctlLayer::Names() const {
  std::vector<std::string> names;
  for (const Call& call : calls) names.push_back(call.name);
  return names;
}
