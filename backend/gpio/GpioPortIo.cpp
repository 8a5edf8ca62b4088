#include "backend/gpio/GpioPortIo.h"

#include "backend/wiring/ParallelSignals.h"
#include "port/PortHardware.h"
#include "port/PortTable.h"

namespace {

constexpr uint16_t kControlOffset = 2;

int Level(const SignalPin& pin, bool on) {
  return on != pin.activeLow ? 1 : 0;
}

}  // namespace

GpioPortIo::GpioPortIo(GpioChip& chip, GpioSettings settings)
    : chip_(chip), settings_(std::move(settings)) {}

GpioPortIo::~GpioPortIo() {
  Release();
}

GpioPortIo::Levels GpioPortIo::LevelsFor(uint8_t pattern) const {
  const SignalLevels signals = DecodeParallelPattern(pattern);
  const SignalWiring& wiring = settings_.wiring;
  return {Level(wiring.vpp, signals.vpp), Level(wiring.vdd, signals.vdd),
          Level(wiring.pgc, signals.pgc), Level(wiring.pgdOut, signals.pgdOut)};
}

bool GpioPortIo::NamesAdapter(std::string_view portName) const {
  return ParseGpioPort(portName).has_value();
}

std::vector<std::string> GpioPortIo::Adapters() const {
  return {std::string(kGpioPortPrefix) + settings_.chip};
}

bool GpioPortIo::Claim(std::string_view portName, uint16_t base) {
  Release();
  error_.clear();
  std::string chipName = settings_.chip;
  const std::optional<std::string> named = ParseGpioPort(portName);
  if (named) {
    chipName = *named;
  } else {
    const StandardPort* port = FindStandardPort(portName);
    if (port == nullptr || port->kind != kParallelPort || port->base != base) {
      error_ =
          "the GPIO lines carry the parallel programmer: choose LPT1, LPT2 or LPT3 (or "
          "gpio:" +
          settings_.chip + "), not " + std::string(portName);
      return false;
    }
  }
  std::string why;
  if (!chip_.Open(chipName, &why)) {
    error_ = chipName + ": " + why;
    return false;
  }
  if (const std::optional<std::string> fault =
          WiringFault(settings_.wiring, chip_.LineCount(), GpioLineName)) {
    error_ = chipName + ": " + *fault;
    chip_.Release();
    return false;
  }
  const SignalWiring& wiring = settings_.wiring;
  const std::array<unsigned, kOutputs> outputs = {
      static_cast<unsigned>(wiring.vpp.line), static_cast<unsigned>(wiring.vdd.line),
      static_cast<unsigned>(wiring.pgc.line), static_cast<unsigned>(wiring.pgdOut.line)};
  // Under a parallel port's name the lines start as that port rests.
  data_ = named ? port_regs::kAdapterRest : port_regs::kParallelRest;
  levels_ = LevelsFor(data_);
  if (!chip_.Request(outputs, levels_, static_cast<unsigned>(wiring.pgdIn.line), &why)) {
    error_ = chipName + ": " + why;
    chip_.Release();
    return false;
  }
  claimed_ = true;
  base_ = base;
  return true;
}

bool GpioPortIo::Drive(uint8_t pattern) {
  data_ = pattern;
  const Levels levels = LevelsFor(pattern);
  if (levels == levels_) return true;
  levels_ = levels;
  std::string why;
  if (chip_.Set(levels_, &why)) return true;
  error_ = why;
  return false;
}

void GpioPortIo::Release() {
  if (!claimed_) return;
  Drive(port_regs::kAdapterRest);
  chip_.Release();
  claimed_ = false;
}

uint8_t GpioPortIo::In(uint16_t address) {
  if (!claimed_) return 0xFF;
  if (address == base_ + port_regs::kParallelData) return data_;
  if (address == base_ + kControlOffset) return control_;
  if (address != base_ + port_regs::kParallelStatus) return 0xFF;
  std::string why;
  const int level = chip_.Get(&why);
  if (level < 0) {
    error_ = why;
    return 0xFF;
  }
  return ParallelStatusFor((level != 0) != settings_.wiring.pgdIn.activeLow);
}

void GpioPortIo::Out(uint16_t address, uint8_t value) {
  if (!claimed_) return;
  if (address == base_ + kControlOffset) control_ = value;
  if (address == base_ + port_regs::kParallelData) Drive(value);
}
