#include "backend/gpio/GpioSettings.h"

#include <charconv>

namespace {

constexpr int kMostLines = 65535;

std::optional<int> ParseOffset(std::string_view text) {
  int line = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), line);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (line < 0 || line > kMostLines) return std::nullopt;
  return line;
}

constexpr PinNaming kGpioNaming{
    .parse = ParseOffset,
    .hint = &BackendTexts::gpioLineHint,
};

}  // namespace

GpioSettings ReadGpioSettings(SettingReader& read) {
  GpioSettings settings;
  settings.wiring = ReadSignalWiring(read, settings.wiring, kGpioNaming);
  settings.chip = read.Text(kWiringSection, "chip", settings.chip);
  return settings;
}

std::string GpioLineName(int line) {
  return "line " + std::to_string(line);
}

std::optional<std::string> ParseGpioPort(std::string_view portName) {
  if (!portName.starts_with(kGpioPortPrefix)) return std::nullopt;
  const std::string_view chip = portName.substr(kGpioPortPrefix.size());
  if (chip.empty()) return std::nullopt;
  return std::string(chip);
}
