#pragma once

#include <cstdint>
#include <optional>

#include "sim/SimChip.h"

// One register access of the simulated port, at the virtual (or real) time it was made.
struct RegisterAccess {
  int64_t ns = 0;
  uint16_t address = 0;
  uint8_t value = 0;  // the byte written, or the byte the read returned
  bool write = false;
  bool operator==(const RegisterAccess&) const = default;
};

// The programmer's lines at one moment: the pins it drives into the socket, and the data
// level the port's input bit reported, when this moment is a read of it.
struct LineSample {
  int64_t ns = 0;
  PinLevels pins;
  std::optional<bool> dataIn;
  bool operator==(const LineSample&) const = default;
};

// Where the simulated port reports what happens on it: every register access, and every
// change of the programmer's lines and every sample of its data input.
class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void OnAccess(const RegisterAccess&) {}
  virtual void OnLines(const LineSample&) {}
};
