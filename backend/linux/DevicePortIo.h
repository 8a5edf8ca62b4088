#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/DeviceFiles.h"
#include "backend/linux/DoctorSystem.h"
#include "backend/linux/IoctlLayer.h"
#include "port/PortHardware.h"
#include "port/PortIo.h"

// The port registers through the Linux device files, without root: a member of the groups lp
// and dialout may open /dev/parportN and /dev/ttySN.
//
// Parallel port (ppdev): the data register is PPWDATA/PPRDATA, the status register PPRSTATUS
// and the control register PPWCONTROL/PPRCONTROL. ppdev hands the status register over as
// the hardware shows it, BUSY (bit 7) inverted included, so it is passed on unchanged and the
// port layer's inverted-bit-7 rule applies as on the bare register.
//
// Serial port (tty modem control): the modem control register's DTR (bit 0) and RTS (bit 1)
// go out through TIOCMBIC/TIOCMBIS, the line control register's break bit (bit 6) through
// TIOCSBRK/TIOCCBRK, and the modem status register is read with TIOCMGET (CTS bit 4, DSR
// bit 5, RI bit 6, DCD bit 7). The two control registers read back from shadow bytes: their
// other bits have no device-file equivalent and are kept as written.
//
// Any other register, an address outside the claimed port, and every access with nothing
// claimed read 0xFF and ignore writes. A failed call reads 0xFF too and leaves its reason in
// LastError.
//
// A port whose file is a system console (SystemConsole.h) is refused before it is opened,
// whatever tesvo.ini maps to it: `system` answers what the file is.
class DevicePortIo : public PortIo {
 public:
  DevicePortIo(IoctlLayer& layer, const DoctorSystem& system, DeviceFiles files);
  ~DevicePortIo() override;
  DevicePortIo(const DevicePortIo&) = delete;
  DevicePortIo& operator=(const DevicePortIo&) = delete;

  // Opens the port's device file for this program alone: PPEXCL and PPCLAIM on a parallel
  // port, TIOCEXCL on a tty.
  bool Claim(std::string_view portName, uint16_t base) override;
  void Release() override;
  bool Claimed() const override { return fd_ >= 0; }
  bool NeedsPortGrant() const override { return false; }

  uint8_t In(uint16_t address) override;
  void Out(uint16_t address, uint8_t value) override;

  // Why the last failed claim or register access failed; empty while nothing has failed.
  const std::string& LastError() const { return error_; }
  // The errno behind LastError (EBUSY: another program holds the port); 0 without one.
  int LastErrno() const { return errno_; }
  // The device file of the claimed port, empty when nothing is claimed.
  const std::string& ClaimedPath() const { return path_; }

 private:
  bool OpenParallel();
  bool OpenSerial();
  uint8_t ParallelIn(uint16_t offset);
  void ParallelOut(uint16_t offset, uint8_t value);
  uint8_t SerialIn(uint16_t offset);
  void SerialOut(uint16_t offset, uint8_t value);
  void WriteModemLines(uint8_t mcr);
  // One ioctl on the claimed device; on failure notes `what` and the reason.
  bool Call(unsigned long request, void* arg, std::string_view what);
  void Fail(std::string_view what, int negativeErrno);

  IoctlLayer& layer_;
  const DoctorSystem& system_;
  DeviceFiles files_;
  const StandardPort* port_ = nullptr;
  int fd_ = -1;
  std::string path_;
  uint8_t lineControl_ = 0x03;  // 8 data bits, no parity, 1 stop bit
  uint8_t modemControl_ = 0;
  std::string error_;
  int errno_ = 0;
};
