#include "backend/ftdi/FtdiSettings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

struct PinAlias {
  std::string_view name;
  int line;
};

// The FT232R's UART pin names, which its breakout boards print, for bit-bang bus bits D0-D7.
constexpr std::array<PinAlias, 8> kFt232rPins = {{
    {.name = "TXD", .line = 0},
    {.name = "RXD", .line = 1},
    {.name = "RTS", .line = 2},
    {.name = "CTS", .line = 3},
    {.name = "DTR", .line = 4},
    {.name = "DSR", .line = 5},
    {.name = "DCD", .line = 6},
    {.name = "RI", .line = 7},
}};

// The prefixes of a bus bit's number: D3, AD3, ADBUS3.
constexpr std::array<std::string_view, 4> kNumberPrefixes = {"ADBUS", "AD", "D", ""};

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

constexpr PinNaming kFtdiNaming{
    .parse = ParseFtdiPin,
    .hint = &BackendTexts::ftdiPinHint,
};

}  // namespace

SignalWiring FtdiSettings::DefaultFtdiWiring() {
  return {.vpp = {.line = 4},
          .vdd = {.line = 3},
          .pgc = {.line = 2},
          .pgdOut = {.line = 0},
          .pgdIn = {.line = 1}};
}

std::optional<int> ParseFtdiPin(std::string_view name) {
  const std::string upper = Upper(name);
  for (const PinAlias& alias : kFt232rPins) {
    if (upper == alias.name) return alias.line;
  }
  for (std::string_view prefix : kNumberPrefixes) {
    if (!std::string_view(upper).starts_with(prefix)) continue;
    const std::string_view digit = std::string_view(upper).substr(prefix.size());
    if (digit.size() == 1 && digit[0] >= '0' && digit[0] < '0' + FtdiSettings::kLines) {
      return digit[0] - '0';
    }
  }
  return std::nullopt;
}

std::string FtdiPinName(int line) {
  return "D" + std::to_string(line);
}

FtdiSettings ReadFtdiSettings(SettingReader& read) {
  FtdiSettings settings;
  settings.wiring = ReadSignalWiring(read, settings.wiring, kFtdiNaming);
  settings.bytesPerSecond = static_cast<int>(
      read.Count(kWiringSection, "rate", FtdiSettings::kDefaultRate, 1'000, 30'000'000));
  const std::string adapter = read.Text(kWiringSection, "adapter");
  if (!adapter.empty()) {
    if (const std::optional<FtdiSelector> selector =
            ParseFtdiPort(std::string(kFtdiPortPrefix) + adapter)) {
      settings.selector = *selector;
    } else {
      read.Fail({.section = std::string(kWiringSection),
                 .key = "adapter",
                 .value = adapter,
                 .expected = "an index, a serial number or VID:PID (0403:6014, 0403:6014:1)"});
    }
  }
  return settings;
}
