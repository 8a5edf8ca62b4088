#pragma once

#include <cstdint>
#include <ostream>

#include "sim/TraceSink.h"

// Writes every register access as one line of text:
//
//   <time in ns, decimal> <W or R> <address, 3 hex digits> <value, 2 hex digits>
//
// for example "1000 W 378 34": 1 µs after the start, 0x34 was written to 0x378. Times count
// from `originNs` of the simulation's clock. Hex digits are upper case; the file opens with
// one comment line that starts with "#".
class TextTraceWriter : public TraceSink {
 public:
  explicit TextTraceWriter(std::ostream& out, int64_t originNs = 0);
  void OnAccess(const RegisterAccess& access) override;

 private:
  std::ostream& out_;
  int64_t originNs_;
};
