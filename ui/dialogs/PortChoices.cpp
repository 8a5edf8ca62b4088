#include "ui/dialogs/PortChoices.h"

#include <cstdio>

#include "ui/dialogs/DialogTexts.h"

namespace {

// What a fourth hex digit takes in the dialog's font, in dialog units.
constexpr int kFourthDigitWidth = 6;

}  // namespace

std::optional<PortChoice> PortChoiceFor(int base) {
  return PortChoiceFor(base, kPortChoices);
}

std::optional<PortChoice> PortChoiceFor(int base, std::span<const PortChoice> choices) {
  for (const PortChoice& choice : choices)
    if (choice.base == base) return choice;
  return std::nullopt;
}

std::array<PortChoice, 7> PortChoicesAt(std::span<const PortEntry> ports) {
  std::array<PortChoice, 7> choices = kPortChoices;
  for (PortChoice& choice : choices) {
    for (const PortEntry& port : ports) {
      if (port.name != choice.name || port.base == choice.base) continue;
      if (port.base > 0xFFF && choice.base <= 0xFFF) choice.width += kFourthDigitWidth;
      choice.base = port.base;
    }
  }
  return choices;
}

std::optional<size_t> AdapterChoiceFor(int result, size_t adapters) {
  if (result < kFirstAdapterResult) return std::nullopt;
  const auto index = static_cast<size_t>(result - kFirstAdapterResult);
  if (index >= adapters) return std::nullopt;
  return index;
}

std::string PortChoiceText(std::string_view name, uint16_t base) {
  char address[16];
  std::snprintf(address, sizeof address, "(%03Xh)", static_cast<unsigned>(base));
  return std::string(name) + address;
}

std::string PortLabelText(std::string_view name, uint16_t base, bool selected) {
  if (!selected) return std::string(DialogText().portFailed);
  std::string label(name);
  char address[16];
  std::snprintf(address, sizeof address, "(%03xH)", static_cast<unsigned>(base));
  label += address;
  // Only ASCII letters change: the name may hold other UTF-8 text.
  for (char& c : label)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return label;
}

std::string PortLabelText(const PortEntry& port, bool selected) {
  if (port.adapter && selected) return std::string(port.name);
  return PortLabelText(port.name, port.base, selected);
}
