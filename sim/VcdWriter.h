#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "sim/TraceSink.h"

// Writes the programmer's lines as a Value Change Dump that logic-analyser viewers (PulseView,
// GTKWave) open: one-bit signals clock, data_out, data_in, vpp and vdd in the scope
// "programmer", time in nanoseconds from `originNs` of the simulation's clock. data_out is z
// while the
// programmer releases the data line; data_in is x until the first read of the input bit.
class VcdWriter : public TraceSink {
 public:
  explicit VcdWriter(std::ostream& out, int64_t originNs = 0);
  void OnLines(const LineSample& sample) override;

 private:
  enum Signal { kClock, kDataOut, kDataIn, kVpp, kVdd, kSignalCount };
  void Emit(int64_t ns, Signal signal, char level);

  std::ostream& out_;
  int64_t originNs_;
  int64_t lastNs_ = -1;
  std::array<char, kSignalCount> levels_{};
};
