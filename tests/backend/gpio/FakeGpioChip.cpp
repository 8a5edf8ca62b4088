#include "tests/backend/gpio/FakeGpioChip.h"

namespace {

// The circuit's lines as bits of one register: the signals' order, not their offsets.
enum Bit : uint8_t { kVpp = 0x01, kVdd = 0x02, kPgc = 0x04, kPgdOut = 0x08, kPgdIn = 0x10 };

WiredBit On(uint8_t mask, const SignalPin& pin) {
  return {.offset = 0, .mask = mask, .activeLow = pin.activeLow};
}

ProgrammerWiring CircuitOn(const SignalWiring& wiring) {
  return {.kind = kParallelPort,
          .dataOut = On(kPgdOut, wiring.pgdOut),
          .clock = On(kPgc, wiring.pgc),
          .release = On(kPgdOut, wiring.pgdOut),
          .vppSwitch = On(kVpp, wiring.vpp),
          .mclrClamp = {},
          .vdd = On(kVdd, wiring.vdd),
          .vddWhileClaimed = false,
          .dataIn = On(kPgdIn, wiring.pgdIn),
          .openInputLevel = true};
}

constexpr uint8_t kOutputBits[] = {kVpp, kVdd, kPgc, kPgdOut};

}  // namespace

FakeGpioChip::FakeGpioChip(VirtualClock& clock, const SignalWiring& wiring, SimChip* chip,
                           int lines)
    : clock_(clock), wiring_(CircuitOn(wiring)), circuit_(wiring_, chip, {}), lines_(lines) {}

bool FakeGpioChip::Open(const std::string& chip, std::string* error) {
  if (chip != "gpiochip0") {
    *error = "no such chip";
    return false;
  }
  opened_ = chip;
  return true;
}

void FakeGpioChip::Drive(std::span<const int> levels) {
  clock_.Advance(kCallNs);
  levels_.assign(levels.begin(), levels.end());
  uint8_t registers = 0;
  for (size_t i = 0; i < levels_.size() && i < std::size(kOutputBits); ++i) {
    if (levels_[i] != 0) registers |= kOutputBits[i];
  }
  if (circuit_.Update(&registers, true, clock_.Now())) {
    lines.push_back({.ns = clock_.Now(), .pins = circuit_.Pins(), .dataIn = std::nullopt});
  }
}

bool FakeGpioChip::Request(std::span<const unsigned> outputs, std::span<const int> levels,
                           unsigned input, std::string* error) {
  if (opened_.empty()) {
    *error = "not open";
    return false;
  }
  ++requests_;
  outputs_.assign(outputs.begin(), outputs.end());
  input_ = input;
  Drive(levels);
  return true;
}

bool FakeGpioChip::Set(std::span<const int> levels, std::string* error) {
  if (outputs_.empty()) {
    *error = "not requested";
    return false;
  }
  Drive(levels);
  return true;
}

int FakeGpioChip::Get(std::string* error) {
  if (outputs_.empty()) {
    *error = "not requested";
    return -1;
  }
  clock_.Advance(kCallNs);
  return (circuit_.Sample(0, clock_.Now()) & kPgdIn) != 0 ? 1 : 0;
}

void FakeGpioChip::Release() {
  if (!outputs_.empty()) releasedLevels = levels_;
  outputs_.clear();
  opened_.clear();
}
