#include "ui/dialogs/PortChoices.h"

#include <cstdio>

std::optional<PortChoice> PortChoiceFor(int base) {
  for (const PortChoice& choice : kPortChoices)
    if (choice.base == base) return choice;
  return std::nullopt;
}

std::string PortLabelText(std::string_view name, uint16_t base, bool selected) {
  std::string label(name);
  if (!selected) return label;
  char address[16];
  std::snprintf(address, sizeof address, "(%03xH)", static_cast<unsigned>(base));
  label += address;
  // Only ASCII letters change: the name may hold other UTF-8 text.
  for (char& c : label)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return label;
}
