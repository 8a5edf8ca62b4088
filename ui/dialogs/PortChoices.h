#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The seven ports the port settings dialog offers, in the order its set button looks at
// them, with the radio button of each.
struct PortChoice {
  int buttonId;
  const char* text;
  int x, y, width;  // dialog units; every button is 10 high
  uint16_t base;
};

inline constexpr std::array<PortChoice, 7> kPortChoices{{
    {1001, "LPT1(378h)", 27, 14, 49, 0x378},
    {1004, "LPT2(3BCh)", 27, 32, 51, 0x3BC},
    {1005, "LPT3(278h)", 27, 50, 49, 0x278},
    {1003, "COM1(3F8h)", 94, 14, 53, 0x3F8},
    {1006, "COM2(2F8h)", 94, 32, 53, 0x2F8},
    {1007, "COM3(3E8h)", 94, 50, 53, 0x3E8},
    {1008, "COM4(2E8h)", 94, 68, 53, 0x2E8},
}};

// The choice whose base address this is; none for any other value (the failed entry's 0,
// or a dialog that ended without a choice).
std::optional<PortChoice> PortChoiceFor(int base);

// The port label of the main window: the port's name and "(%03xH)" of its base address, in
// upper case ("LPT2(3BCH)"); after a failed selection only the name ("失敗").
std::string PortLabelText(std::string_view name, uint16_t base, bool selected);
