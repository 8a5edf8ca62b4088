/*
 * Simulates port registers and time in memory, so that the order and timing of accesses can be
 * checked without real waits. Code under test reads a clock that moves itself on, and each
 * register access is stamped with the tick the clock has reached. A test sets the public fields
 * beforehand and reads the log, the claims and the alert messages afterwards.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Alert.h"
#include "port/PortIo.h"
#include "port/TimeSource.h"

// A counter that moves `step` ticks every time it is read, so waits end deterministically.
class StepClock : public TimeSource {
 public:
  explicit StepClock(int64_t frequency, int64_t step = 1) : frequency_(frequency), step_(step) {}
  int64_t Frequency() const override { return frequency_; }
  int64_t Counter() override {
    ++reads;
    // The step is added before the return, so with a step of 5 the first read gives 5 and the
    // second 10.
    ticks += step_;
    return ticks;
  }

  int64_t ticks = 0;
  int reads = 0;

 private:
  int64_t frequency_;
  int64_t step_;
};

struct PortAccessRecord {
  enum Kind { kOut, kIn } kind;
  uint16_t address;
  uint8_t value;
  int64_t ticks;
};

// Registers of the seven ports in memory, with every access recorded and time-stamped on the
// clock. `dataIn` gives the input register's value at each read.
class RecordingPortIo : public PortIo {
 public:
  explicit RecordingPortIo(StepClock& clock) : clock_(clock) {}

  bool Claim(std::string_view portName, uint16_t base) override {
    // Noted before the outcome is decided, so refused attempts are listed too.
    claims.emplace_back(portName);
    claimed_ = claimSucceeds && (portName != refusedName);
    claimedBase = claimed_ ? base : 0;
    return claimed_;
  }
  void Release() override {
    ++releases;
    claimed_ = false;
  }
  bool Claimed() const override { return claimed_; }
  bool NeedsPortGrant() const override { return needsGrant; }

  uint8_t In(uint16_t address) override {
    // Without dataIn a read gives the last value written, or 0 for an address not used before,
    // which operator[] then adds to registers. The access takes the clock's tick without moving
    // it.
    const uint8_t value = dataIn ? dataIn(address) : registers[address];
    log.push_back({PortAccessRecord::kIn, address, value, clock_.ticks});
    return value;
  }
  void Out(uint16_t address, uint8_t value) override {
    registers[address] = value;
    log.push_back({PortAccessRecord::kOut, address, value, clock_.ticks});
  }

  // The values written to one register, in order.
  std::vector<uint8_t> Writes(uint16_t address) const {
    std::vector<uint8_t> values;
    for (const auto& r : log) {
      if (r.kind == PortAccessRecord::kOut && r.address == address) values.push_back(r.value);
    }
    return values;
  }
  bool Touched(uint16_t address) const {
    for (const auto& r : log) {
      if (r.address == address) return true;
    }
    return false;
  }

  std::map<uint16_t, uint8_t> registers;
  std::function<uint8_t(uint16_t)> dataIn;
  std::vector<PortAccessRecord> log;
  std::vector<std::string> claims;
  int releases = 0;
  bool claimSucceeds = true;
  bool needsGrant = false;
  std::string refusedName;
  uint16_t claimedBase = 0;

 private:
  // Held by reference, so the clock must outlive this object.
  StepClock& clock_;
  bool claimed_ = false;
};

class RecordingAlert : public Alert {
 public:
  void Show(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> messages;
};
