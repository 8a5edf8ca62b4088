#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/SettingReader.h"
#include "backend/wiring/SignalWiring.h"

// A single-board computer's GPIO lines (the Linux GPIO character device) carrying the
// parallel programmer's five signals.
//
// Section "wiring" (SignalWiring.h): the line offset of each signal on the chip, e.g. on a
// Raspberry Pi's gpiochip0 the BCM numbers (vpp=17); "!" in front for an inverting stage.
// There are no defaults: every board has other free lines.
//   chip   the GPIO chip when the port does not say (default gpiochip0)
struct GpioSettings {
  SignalWiring wiring;
  std::string chip = "gpiochip0";
};

inline constexpr std::string_view kGpioPortPrefix = "gpio:";

GpioSettings ReadGpioSettings(SettingReader& read);

// "line 17" for line 17.
std::string GpioLineName(int line);
// The chip of a port name "gpio:gpiochip0", or nullopt for any other name.
std::optional<std::string> ParseGpioPort(std::string_view portName);
