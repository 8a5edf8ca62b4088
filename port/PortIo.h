#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "port/PortAddresses.h"

// Byte-wide access to the I/O registers of the seven PC ports (LPT1-3, COM1-4) by their x86
// I/O addresses, at the bases Addresses gives. Implementations: the x86 in/out instructions, the
// Linux device files, and the simulated programmer.
class PortIo {
 public:
  virtual ~PortIo() = default;

  // Claims the port with this table name and base address for this program alone. Claiming
  // another port releases the previous claim first. False when the port cannot be had.
  virtual bool Claim(std::string_view portName, uint16_t base) = 0;
  virtual void Release() = 0;
  virtual bool Claimed() const = 0;

  // Whether `portName` is the own name of an adapter this backend drives ("ftdi:0",
  // "gpio:gpiochip0"): the programmer's five signals on the adapter's pins, which a claim of
  // that name opens, rather than the registers of a PC port. Whether it is plugged in shows
  // only when it is claimed.
  virtual bool NamesAdapter(std::string_view /*portName*/) const { return false; }
  // The adapters this backend offers by such names, for the user to choose among.
  virtual std::vector<std::string> Adapters() const { return {}; }

  // True when register access needs the process-wide port-instruction grant first.
  virtual bool NeedsPortGrant() const = 0;
  // Where this backend has the ports' registers: the standard bases unless the settings moved
  // a port.
  virtual const PortAddresses& Addresses() const {
    static const PortAddresses kStandard;
    return kStandard;
  }

  virtual uint8_t In(uint16_t address) = 0;
  virtual void Out(uint16_t address, uint8_t value) = 0;

  // Reads the register as In does, but `*into` may be filled later: by the time Settle
  // returns. Where writes are queued on their way to the hardware (a USB adapter), a frame's
  // samples then travel with the frame in one transfer; everywhere else this reads at once.
  virtual void InLater(uint16_t address, uint8_t* into) { *into = In(address); }
  // Every InLater before has its value.
  virtual void Settle() {}
  // Every InLater before has its value already, without a Settle: always where reads answer at
  // once; where writes are queued, once the queue went out by itself (it was full, or the
  // lines had to hold longer than bytes are worth).
  virtual bool Answered() const { return true; }

  // Puts what the hardware behind the port keeps beyond this run where it lasts (the simulated
  // chip's memory file); false, with `error` set, when it cannot. A real chip keeps its cells
  // by itself.
  virtual bool Flush(std::string* /*error*/) { return true; }
};
