#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/gpio/GpioChip.h"
#include "backend/wiring/SignalWiring.h"
#include "port/VirtualClock.h"
#include "sim/ProgrammerCircuit.h"
#include "sim/TraceSink.h"

// A made-up GPIO chip with the simulated programmer circuit on its lines. Each call takes
// 1 µs of the clock, about what a call of the GPIO character device costs.
class FakeGpioChip : public GpioChip {
 public:
  static constexpr int64_t kCallNs = 1000;

  FakeGpioChip(VirtualClock& clock, const SignalWiring& wiring, SimChip* chip, int lines = 54);

  bool Open(const std::string& chip, std::string* error) override;
  int LineCount() const override { return lines_; }
  bool Request(std::span<const unsigned> outputs, std::span<const int> levels, unsigned input,
               std::string* error) override;
  bool Set(std::span<const int> levels, std::string* error) override;
  int Get(std::string* error) override;
  void Release() override;

  const std::vector<LineSample>& Lines() const { return lines; }
  const std::string& OpenedChip() const { return opened_; }
  bool Open() const { return !opened_.empty(); }
  bool Requested() const { return !outputs_.empty(); }
  int Requests() const { return requests_; }
  // The level each output line had when the lines were last given back.
  std::vector<int> releasedLevels;

  std::vector<LineSample> lines;

 private:
  void Drive(std::span<const int> levels);

  VirtualClock& clock_;
  ProgrammerWiring wiring_;
  ProgrammerCircuit circuit_;
  int lines_;
  std::string opened_;
  std::vector<unsigned> outputs_;
  unsigned input_ = 0;
  std::vector<int> levels_;
  int requests_ = 0;
  uint64_t pins_ = 0;
};
