#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/SimChip.h"

// A programmer on the test bench: it wiggles the socket pins as the chips' programming
// datasheets draw them, with time moving on by itself, so that the chips are checked
// against the datasheets and not against the program's own frame code.
class TestProgrammer {
 public:
  static constexpr int64_t kUs = 1000;
  static constexpr int64_t kMs = 1000 * kUs;

  explicit TestProgrammer(SimChip& chip, int64_t halfClockNs = 1 * kUs)
      : chip_(chip), half_(halfClockNs) {}

  int64_t Now() const { return now_; }
  void Wait(int64_t ns) { now_ += ns; }
  // A long wait ends with the lines held as they are, which the chip sees.
  void WaitMs(double ms) {
    now_ += static_cast<int64_t>(ms * kMs);
    chip_.Drive(pins_, now_);
  }

  void Set(const PinLevels& pins) {
    pins_ = pins;
    chip_.Drive(pins_, now_);
  }
  const PinLevels& Pins() const { return pins_; }

  // VDD first, then VPP with clock and data low (the 16F84 and 16F87x way).
  void EnterVddFirst() {
    Set({});
    Wait(kMs);
    Set({.vpp = false, .vdd = true});
    Wait(100 * kUs);
    Set({.vpp = true, .vdd = true});
    Wait(10 * kUs);
  }
  // VPP first, then VDD (the 16F62x way).
  void EnterVppFirst() {
    Set({});
    Wait(kMs);
    Set({.vpp = true, .vdd = false});
    Wait(10 * kUs);
    Set({.vpp = true, .vdd = true});
    Wait(10 * kUs);
  }
  // VPP low with VDD kept: programming mode ends.
  void LeaveVppLow() {
    Set({.vpp = false, .vdd = true});
    Wait(kMs);
  }
  void PowerOff() {
    Set({});
    Wait(kMs);
  }

  void Command(uint8_t code) {
    for (int i = 0; i < 6; ++i) Clock(((code >> i) & 1) != 0);
    Wait(2 * half_);  // tdly1 before what follows
  }

  // Command, then a frame: start bit, 14 data bits least significant first, stop bit.
  void Load(uint8_t code, uint16_t word, bool startStopBits = false) {
    Command(code);
    Clock(startStopBits);
    for (int i = 0; i < 14; ++i) Clock(((word >> i) & 1) != 0);
    Clock(startStopBits);
    Wait(2 * half_);
  }

  // Command, then a frame the chip drives; the line is sampled after each falling edge.
  uint16_t Read(uint8_t code) {
    Command(code);
    PinLevels released = pins_;
    released.dataDriven = false;
    released.data = false;
    Set(released);
    levels_.clear();
    uint16_t word = 0;
    for (int clock = 1; clock <= 16; ++clock) {
      released.clock = true;
      Set(released);
      Wait(half_);
      released.clock = false;
      Set(released);
      Wait(half_);
      const std::optional<bool> level = chip_.DataOut(now_);
      levels_.push_back(level);
      if (clock >= 2 && clock <= 15 && level.value_or(false)) word |= uint16_t(1u << (clock - 2));
    }
    released.dataDriven = true;
    Set(released);
    Wait(2 * half_);
    return word;
  }
  // The levels seen after each of the 16 falling edges of the last read frame.
  const std::vector<std::optional<bool>>& ReadLevels() const { return levels_; }

  // Shorthands for the commands of the datasheets.
  void LoadConfig(uint16_t word) { Load(0x00, word); }
  void LoadProgram(uint16_t word) { Load(0x02, word); }
  void LoadData(uint16_t word) { Load(0x03, word); }
  uint16_t ReadProgram() { return Read(0x04); }
  uint16_t ReadData() { return static_cast<uint16_t>(Read(0x05) & 0xFF); }
  void Increment(int times = 1) {
    for (int i = 0; i < times; ++i) Command(0x06);
  }

 private:
  // Data is set while the clock is low and held across the falling edge.
  void Clock(bool bit) {
    PinLevels pins = pins_;
    pins.data = bit;
    pins.dataDriven = true;
    Set(pins);
    Wait(half_ / 2);
    pins.clock = true;
    Set(pins);
    Wait(half_);
    pins.clock = false;
    Set(pins);
    Wait(half_ / 2);
  }

  SimChip& chip_;
  int64_t half_;
  int64_t now_ = 0;
  PinLevels pins_{};
  std::vector<std::optional<bool>> levels_;
};
