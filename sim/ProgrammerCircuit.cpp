#include "sim/ProgrammerCircuit.h"

#include <algorithm>

ProgrammerCircuit::ProgrammerCircuit(const ProgrammerWiring& wiring, SimChip* chip,
                                     const LineFaults& faults)
    : wiring_(wiring),
      chip_(faults.chipAbsent ? nullptr : chip),
      faults_(faults),
      noise_(faults.seed),
      flip_(std::clamp(faults.flipRate, 0.0, 1.0)) {}

bool ProgrammerCircuit::Update(const uint8_t* registers, bool claimed, int64_t ns) {
  PinLevels pins = PinsFor(wiring_, registers, claimed, faults_.undrivenHigh);
  if (faults_.brokenLine == BrokenLine::kDataOut) {
    pins.dataDriven = false;
    pins.data = faults_.undrivenHigh;
  }
  if (driven_ && pins == pins_) return false;
  pins_ = pins;
  driven_ = true;
  if (chip_ != nullptr) chip_->Drive(pins_, ns);
  return true;
}

bool ProgrammerCircuit::LineLevel(int64_t ns) {
  // A chip that drives the line wins over the programmer's weak drive.
  if (chip_ != nullptr) {
    if (const std::optional<bool> chipLevel = chip_->DataOut(ns)) return *chipLevel;
  }
  return pins_.data;
}

uint8_t ProgrammerCircuit::Sample(uint8_t value, int64_t ns) {
  bool level = faults_.brokenLine == BrokenLine::kDataIn ? wiring_.openInputLevel : LineLevel(ns);
  if (faults_.flipRate > 0.0 && flip_(noise_)) level = !level;
  lastDataIn_ = level;
  const WiredBit& in = wiring_.dataIn;
  const bool bitSet = level != in.activeLow;
  return static_cast<uint8_t>(bitSet ? (value | in.mask) : (value & ~in.mask));
}
