#pragma once

#include <cstdint>
#include <random>

#include "sim/LineFaults.h"
#include "sim/ProgrammerWiring.h"
#include "sim/SimChip.h"

// The programmer on the far side of a port: turns the port's register contents into socket
// pin levels for the chip, and the data line back into the input register bit.
class ProgrammerCircuit {
 public:
  // `chip` may be null: an empty socket.
  ProgrammerCircuit(const ProgrammerWiring& wiring, SimChip* chip, const LineFaults& faults);

  // The port's registers or its claim changed at `ns`. Drives the chip when the pins changed
  // (and on the first call) and returns whether they did.
  bool Update(const uint8_t* registers, bool claimed, int64_t ns);

  // Whether reading the register at `offset` samples the data line.
  bool SamplesAt(uint16_t offset) const { return offset == wiring_.dataIn.offset; }
  // Samples the data line at `ns` and returns `value` with the input bit set to it.
  uint8_t Sample(uint8_t value, int64_t ns);

  const PinLevels& Pins() const { return pins_; }
  // The level of the latest sample, noise included.
  bool LastDataIn() const { return lastDataIn_; }

 private:
  bool LineLevel(int64_t ns);

  const ProgrammerWiring& wiring_;
  SimChip* chip_;
  LineFaults faults_;
  std::mt19937 noise_;
  std::bernoulli_distribution flip_;
  PinLevels pins_;
  bool driven_ = false;
  bool lastDataIn_ = false;
};
