#pragma once

#include <cstdint>
#include <vector>

#include "sim/TraceSink.h"

// Keeps everything the simulated port reports, for tests to look at.
class MemoryTrace : public TraceSink {
 public:
  void OnAccess(const RegisterAccess& access) override { accesses_.push_back(access); }
  void OnLines(const LineSample& sample) override { lines_.push_back(sample); }

  const std::vector<RegisterAccess>& Accesses() const { return accesses_; }
  const std::vector<LineSample>& Lines() const { return lines_; }
  // The bytes written to `address`, in order.
  std::vector<uint8_t> WritesTo(uint16_t address) const;
  // Every access, read or write, to `address`.
  std::vector<RegisterAccess> AccessesTo(uint16_t address) const;
  void Clear();

 private:
  std::vector<RegisterAccess> accesses_;
  std::vector<LineSample> lines_;
};
