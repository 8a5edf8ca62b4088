#include "backend/wiring/SignalWiring.h"

namespace {

constexpr char kActiveLowMark = '!';

std::optional<SignalPin> ParsePin(std::string_view text, const PinNaming& naming) {
  SignalPin pin;
  if (!text.empty() && text.front() == kActiveLowMark) {
    pin.activeLow = true;
    text.remove_prefix(1);
  }
  const std::optional<int> line = naming.parse(text);
  if (!line || *line < 0) return std::nullopt;
  pin.line = *line;
  return pin;
}

}  // namespace

SignalWiring ReadSignalWiring(SettingReader& read, const SignalWiring& defaults,
                              const PinNaming& naming) {
  SignalWiring wiring = defaults;
  for (const SignalKey& signal : kSignalKeys) {
    const std::string text = read.Text(kWiringSection, signal.key);
    if (text.empty()) continue;
    if (const std::optional<SignalPin> pin = ParsePin(text, naming)) {
      wiring.*signal.pin = *pin;
      continue;
    }
    read.Fail({.section = std::string(kWiringSection),
               .key = std::string(signal.key),
               .value = text,
               .expected = std::string(kBackendTextsEnglish.*naming.hint),
               .expectedJapanese = std::string(kBackendTextsJapanese.*naming.hint)});
  }
  return wiring;
}

std::optional<std::string> WiringFault(const SignalWiring& wiring, int lineCount,
                                       std::string (*pinName)(int line)) {
  for (size_t i = 0; i < kSignalKeys.size(); ++i) {
    const SignalKey& signal = kSignalKeys[i];
    const SignalPin& pin = wiring.*signal.pin;
    if (pin.line < 0) {
      return "[wiring] " + std::string(signal.key) + " names no pin: the programmer needs all " +
             "five signals (vpp, vdd, pgc, pgdOut, pgdIn)";
    }
    if (pin.line >= lineCount) {
      return "[wiring] " + std::string(signal.key) + "=" + pinName(pin.line) +
             ": the adapter has " + std::to_string(lineCount) + " lines, " + pinName(0) + " to " +
             pinName(lineCount - 1);
    }
    for (size_t j = 0; j < i; ++j) {
      const SignalKey& other = kSignalKeys[j];
      if ((wiring.*other.pin).line == pin.line) {
        return "[wiring] " + std::string(other.key) + " and " + std::string(signal.key) +
               " are both on " + pinName(pin.line) + ": each signal needs a pin of its own";
      }
    }
  }
  return std::nullopt;
}

uint32_t OutputMask(const SignalWiring& wiring) {
  uint32_t mask = 0;
  for (const SignalPin* pin : {&wiring.vpp, &wiring.vdd, &wiring.pgc, &wiring.pgdOut}) {
    if (pin->line >= 0 && pin->line < 32) mask |= 1u << pin->line;
  }
  return mask;
}
