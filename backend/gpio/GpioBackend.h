#pragma once

#include <memory>
#include <string>

#include "backend/PortBackend.h"
#include "backend/gpio/GpioChip.h"
#include "backend/gpio/GpioPortIo.h"
#include "backend/gpio/GpioSettings.h"

// The row "gpio": a single-board computer's GPIO lines as the parallel programmer, its waits
// on the host's clock. Opening the backend requests no line; claiming a port does.
class GpioBackend final : public PortBackend {
 public:
  GpioBackend(std::unique_ptr<GpioChip> chip, std::unique_ptr<TimeSource> clock,
              GpioSettings settings)
      : clock_(std::move(clock)), chip_(std::move(chip)), io_(*chip_, std::move(settings)) {}

  PortIo& Io() override { return io_; }
  TimeSource& Time() override { return *clock_; }
  std::string ClaimFailure() const override { return io_.LastError(); }

 private:
  std::unique_ptr<TimeSource> clock_;
  std::unique_ptr<GpioChip> chip_;
  GpioPortIo io_;  // last, so that its release still has the chip
};
