#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/SimChip.h"

// A chip double for the programmer's tests: keeps every pin change it is driven with and
// drives the data line with whatever the test sets.
class TestChip : public SimChip {
 public:
  struct Drove {
    PinLevels pins;
    int64_t ns;
  };

  void Drive(const PinLevels& pins, int64_t ns) override { drives.push_back({pins, ns}); }
  std::optional<bool> DataOut(int64_t ns) override {
    sampledAt.push_back(ns);
    return output;
  }

  std::vector<Drove> drives;
  std::vector<int64_t> sampledAt;
  std::optional<bool> output;  // nullopt: the chip does not drive the line
};
