#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "port/PortTable.h"

// The seven ports the port settings dialog offers, in the order its set button looks at
// them, with the radio button of each at the port's standard base; its text is
// PortChoiceText of the two.
struct PortChoice {
  int buttonId;
  std::string_view name;
  int x, y, width;  // dialog units; every button is 10 high
  uint16_t base;
};

inline constexpr std::array<PortChoice, 7> kPortChoices{{
    {.buttonId = 1001, .name = "LPT1", .x = 27, .y = 14, .width = 49, .base = 0x378},
    {.buttonId = 1004, .name = "LPT2", .x = 27, .y = 32, .width = 51, .base = 0x3BC},
    {.buttonId = 1005, .name = "LPT3", .x = 27, .y = 50, .width = 49, .base = 0x278},
    {.buttonId = 1003, .name = "COM1", .x = 94, .y = 14, .width = 53, .base = 0x3F8},
    {.buttonId = 1006, .name = "COM2", .x = 94, .y = 32, .width = 53, .base = 0x2F8},
    {.buttonId = 1007, .name = "COM3", .x = 94, .y = 50, .width = 53, .base = 0x3E8},
    {.buttonId = 1008, .name = "COM4", .x = 94, .y = 68, .width = 53, .base = 0x2E8},
}};

// The choice whose base address this is; none for any other value (the failed entry's 0,
// or a dialog that ended without a choice).
std::optional<PortChoice> PortChoiceFor(int base);

// The choices with each port at the base `ports` (a port table) gives it: a port the settings
// moved to a card's address shows and gives that address ("LPT1(E010h)"), its button widened
// for the fourth digit.
std::array<PortChoice, 7> PortChoicesAt(std::span<const PortEntry> ports);
// The choice among `choices` whose base address this is, as PortChoiceFor.
std::optional<PortChoice> PortChoiceFor(int base, std::span<const PortChoice> choices);

// The adapters a bit-bang backend offers by their own names ("ftdi:0"), below the seven
// ports: adapter i has button kFirstAdapterButtonId + i, and the dialog ends with
// kFirstAdapterResult + i for it, beyond every port's base address.
inline constexpr int kFirstAdapterButtonId = 1010;
inline constexpr int kFirstAdapterResult = 0x10000;
inline constexpr int kAdapterRowHeight = 18;  // dialog units between two adapters' buttons

// The adapter a dialog result chooses among `adapters`, or nullopt for a port or no choice.
std::optional<size_t> AdapterChoiceFor(int result, size_t adapters);

// A button's text: the port's name and "(%03Xh)" of its base ("LPT2(3BCh)").
std::string PortChoiceText(std::string_view name, uint16_t base);

// The port label of the main window: the port's name and "(%03xH)" of its base address, in
// upper case ("LPT2(3BCH)"); after a failed selection that it failed ("失敗").
std::string PortLabelText(std::string_view name, uint16_t base, bool selected);
// The same for a row of the port table: an adapter's row shows its own name as it is
// ("ftdi:0"), which has no base address of its own.
std::string PortLabelText(const PortEntry& port, bool selected);
