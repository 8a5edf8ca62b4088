#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "backend/gpio/GpioChip.h"
#include "backend/gpio/GpioSettings.h"
#include "port/PortIo.h"

// The parallel port's registers on GPIO lines: every pattern written to the data register
// sets the lines that drive the five signals as the parallel circuit would
// (ParallelSignals.h), and the status register reads PGD in as BUSY, inverted. Each line
// change is one call of the GPIO character device, so nothing is queued.
//
// A claim names the chip itself ("gpio:gpiochip0") or a parallel port of the table (the
// chip is then the one the settings name). The wiring is checked against the chip's lines
// before any line is requested, and the lines start with every signal off (as a parallel
// port rests, under its name). Every release, the end of this object included, turns every
// signal off and gives the lines back.
class GpioPortIo : public PortIo {
 public:
  GpioPortIo(GpioChip& chip, GpioSettings settings);
  ~GpioPortIo() override;
  GpioPortIo(const GpioPortIo&) = delete;
  GpioPortIo& operator=(const GpioPortIo&) = delete;

  bool Claim(std::string_view portName, uint16_t base) override;
  void Release() override;
  bool Claimed() const override { return claimed_; }
  bool NamesAdapter(std::string_view portName) const override;
  // The chip the settings name.
  std::vector<std::string> Adapters() const override;
  bool NeedsPortGrant() const override { return false; }
  uint8_t In(uint16_t address) override;
  void Out(uint16_t address, uint8_t value) override;

  // Why the last claim or line access failed; empty while nothing has.
  const std::string& LastError() const { return error_; }

 private:
  static constexpr size_t kOutputs = 4;  // VPP, VDD, PGC, PGD out
  using Levels = std::array<int, kOutputs>;

  Levels LevelsFor(uint8_t pattern) const;
  bool Drive(uint8_t pattern);

  GpioChip& chip_;
  GpioSettings settings_;
  bool claimed_ = false;
  uint16_t base_ = 0;
  uint8_t data_ = 0;
  uint8_t control_ = 0;
  Levels levels_{};
  std::string error_;
};
