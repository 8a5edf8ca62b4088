#include "backend/linux/DevicePortIo.h"

#include "backend/linux/SystemConsole.h"

#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr uint8_t kDtr = 0x01;
constexpr uint8_t kRts = 0x02;
constexpr uint8_t kBreak = 0x40;

constexpr uint16_t kData = 0, kStatus = 1, kControl = 2;
constexpr uint16_t kLineControl = 3, kModemControl = 4, kModemStatus = 6;

constexpr uint8_t kUndecoded = 0xFF;

int ModemBits(uint8_t mcr) {
  return ((mcr & kDtr) ? TIOCM_DTR : 0) | ((mcr & kRts) ? TIOCM_RTS : 0);
}

}  // namespace

DevicePortIo::DevicePortIo(IoctlLayer& layer, const DoctorSystem& system, DeviceFiles files)
    : layer_(layer), system_(system), files_(std::move(files)) {}

DevicePortIo::~DevicePortIo() {
  Release();
}

bool DevicePortIo::Claim(std::string_view portName, uint16_t base) {
  Release();
  error_.clear();
  errno_ = 0;
  const StandardPort* port = FindStandardPort(portName);
  if (port == nullptr || port->base != base) {
    error_ = "no port " + std::string(portName) + " at that base address";
    errno_ = ENXIO;
    return false;
  }
  const std::optional<std::string> path = files_.PathFor(portName);
  if (IsSystemConsolePath(system_, *path)) {
    error_ = std::string(portName) + " = " + *path +
             " is a system console: Tesvo does not open it; name the programmer's port in "
             "[ports] of tesvo.ini, e.g. " +
             std::string(portName) + "=/dev/ttyUSB0";
    errno_ = EPERM;
    return false;
  }
  path_ = *path;
  port_ = port;
  const bool opened = port->kind == kParallelPort ? OpenParallel() : OpenSerial();
  if (!opened) {
    if (fd_ >= 0) layer_.Close(fd_);
    fd_ = -1;
    port_ = nullptr;
    path_.clear();
  }
  return opened;
}

bool DevicePortIo::OpenParallel() {
  fd_ = layer_.Open(path_, O_RDWR);
  if (fd_ < 0) {
    Fail("open", fd_);
    return false;
  }
  // PPEXCL only counts when it comes before PPCLAIM. The claim puts the port in the state of
  // a fresh ppdev device, data lines driving; the control register is left to it.
  return Call(PPEXCL, nullptr, "PPEXCL") && Call(PPCLAIM, nullptr, "PPCLAIM");
}

bool DevicePortIo::OpenSerial() {
  // No controlling terminal, and no waiting for carrier detect.
  fd_ = layer_.Open(path_, O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd_ < 0) {
    Fail("open", fd_);
    return false;
  }
  if (!Call(TIOCEXCL, nullptr, "TIOCEXCL")) return false;
  int lines = 0;
  if (!Call(TIOCMGET, &lines, "TIOCMGET")) {
    layer_.Ioctl(fd_, TIOCNXCL, nullptr);
    return false;
  }
  modemControl_ =
      static_cast<uint8_t>(((lines & TIOCM_DTR) ? kDtr : 0) | ((lines & TIOCM_RTS) ? kRts : 0));
  lineControl_ = 0x03;
  return true;
}

void DevicePortIo::Release() {
  if (fd_ < 0) return;
  if (port_->kind == kParallelPort) {
    layer_.Ioctl(fd_, PPRELEASE, nullptr);
  } else {
    layer_.Ioctl(fd_, TIOCNXCL, nullptr);
  }
  layer_.Close(fd_);
  fd_ = -1;
  port_ = nullptr;
  path_.clear();
}

uint8_t DevicePortIo::In(uint16_t address) {
  if (fd_ < 0 || address < port_->base || address >= port_->base + RegisterCount(port_->kind))
    return kUndecoded;
  const uint16_t offset = address - port_->base;
  return port_->kind == kParallelPort ? ParallelIn(offset) : SerialIn(offset);
}

void DevicePortIo::Out(uint16_t address, uint8_t value) {
  if (fd_ < 0 || address < port_->base || address >= port_->base + RegisterCount(port_->kind))
    return;
  const uint16_t offset = address - port_->base;
  if (port_->kind == kParallelPort) {
    ParallelOut(offset, value);
  } else {
    SerialOut(offset, value);
  }
}

uint8_t DevicePortIo::ParallelIn(uint16_t offset) {
  unsigned char value = kUndecoded;
  switch (offset) {
    case kData:
      return Call(PPRDATA, &value, "PPRDATA") ? value : kUndecoded;
    case kStatus:
      return Call(PPRSTATUS, &value, "PPRSTATUS") ? value : kUndecoded;
    case kControl:
      return Call(PPRCONTROL, &value, "PPRCONTROL") ? value : kUndecoded;
    default:
      return kUndecoded;
  }
}

void DevicePortIo::ParallelOut(uint16_t offset, uint8_t value) {
  unsigned char byte = value;
  if (offset == kData) {
    Call(PPWDATA, &byte, "PPWDATA");
  } else if (offset == kControl) {
    Call(PPWCONTROL, &byte, "PPWCONTROL");
  }
}

uint8_t DevicePortIo::SerialIn(uint16_t offset) {
  switch (offset) {
    case kLineControl:
      return lineControl_;
    case kModemControl:
      return modemControl_;
    case kModemStatus: {
      int lines = 0;
      if (!Call(TIOCMGET, &lines, "TIOCMGET")) return kUndecoded;
      return static_cast<uint8_t>(
          ((lines & TIOCM_CTS) ? 0x10 : 0) | ((lines & TIOCM_DSR) ? 0x20 : 0) |
          ((lines & TIOCM_RNG) ? 0x40 : 0) | ((lines & TIOCM_CAR) ? 0x80 : 0));
    }
    default:
      return kUndecoded;
  }
}

void DevicePortIo::SerialOut(uint16_t offset, uint8_t value) {
  if (offset == kLineControl) {
    lineControl_ = value;
    if (value & kBreak) {
      Call(TIOCSBRK, nullptr, "TIOCSBRK");
    } else {
      Call(TIOCCBRK, nullptr, "TIOCCBRK");
    }
  } else if (offset == kModemControl) {
    WriteModemLines(value);
  }
}

void DevicePortIo::WriteModemLines(uint8_t mcr) {
  const int now = ModemBits(modemControl_);
  const int wanted = ModemBits(mcr);
  modemControl_ = mcr;
  // Clearing first puts a falling data line in place before a rising clock; a data line and
  // a clock that both rise go out together in one call.
  int clear = now & ~wanted;
  int set = wanted & ~now;
  if (clear != 0) Call(TIOCMBIC, &clear, "TIOCMBIC");
  if (set != 0) Call(TIOCMBIS, &set, "TIOCMBIS");
}

bool DevicePortIo::Call(unsigned long request, void* arg, std::string_view what) {
  const int result = layer_.Ioctl(fd_, request, arg);
  if (result < 0) {
    Fail(what, result);
    return false;
  }
  return true;
}

void DevicePortIo::Fail(std::string_view what, int negativeErrno) {
  error_ = path_ + ": " + std::string(what) + " failed: " + std::strerror(-negativeErrno);
  errno_ = -negativeErrno;
}
