#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The raw configuration-word entry's text: hexadecimal without leading zeros ("3FFF", "0").
std::string RawEntryText(uint16_t word);

// The word an entry gives: at most four hexadecimal digits, upper case as the box shows
// them, and no more than 3FFF; an empty entry gives 0. nullopt for anything else.
std::optional<uint16_t> ParseRawEntry(const std::string& text);
