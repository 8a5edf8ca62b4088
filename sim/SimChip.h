#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The levels the programmer drives onto the chip's socket pins (ICSP: VPP/MCLR, VDD,
// PGC clock, PGD data). `dataDriven` is false while the programmer releases the data line so
// that the chip can drive it.
struct PinLevels {
  bool vpp = false;
  bool vdd = false;
  bool clock = false;
  bool data = false;
  bool dataDriven = true;
  bool operator==(const PinLevels&) const = default;
};

// A simulated chip in the programmer's socket. Time is a monotonic count of nanoseconds of
// the clock the programmer runs on (virtual or real), passed with every call.
class SimChip {
 public:
  virtual ~SimChip() = default;
  // The programmer set the pins to `pins` at time `ns`.
  virtual void Drive(const PinLevels& pins, int64_t ns) = 0;
  // The level the chip drives onto the data line at time `ns`, or nullopt when it does not
  // drive it (the line then floats).
  virtual std::optional<bool> DataOut(int64_t ns) = 0;
  // Puts what the chip holds where it outlasts the run, if it keeps it anywhere; false, with
  // `error` set, when that cannot be done.
  virtual bool Flush(std::string* /*error*/) { return true; }
};
