#pragma once

#include <cstdint>

#include "port/PortIo.h"

// For tests under Wine only, never in a shipped program. Wine runs a program's x86 port
// instructions in user mode, where they raise the privileged-instruction exception even after
// iogate has granted the process its ports (Wine stubs the I/O access map). While a bridge
// lives, a vectored exception handler takes that exception for IN and OUT (EC to EF, E4 to E7,
// with the operand-size prefix 66), carries the access out on `target` byte by byte, puts what
// an IN read into AL, AX or EAX, and resumes after the instruction. The real direct backend
// thereby drives a simulated programmer. One bridge at a time.
class WinePortBridge {
 public:
  explicit WinePortBridge(PortIo& target);
  ~WinePortBridge();
  WinePortBridge(const WinePortBridge&) = delete;
  WinePortBridge& operator=(const WinePortBridge&) = delete;

  // The port instructions carried out so far.
  int64_t Instructions() const { return instructions_; }

 private:
  friend struct BridgeAccess;

  PortIo& target_;
  void* handler_;
  int64_t instructions_ = 0;
};
