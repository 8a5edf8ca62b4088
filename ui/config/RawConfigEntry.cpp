#include "ui/config/RawConfigEntry.h"

#include <cstdio>

#include "image/ParseHex.h"

std::string RawEntryText(uint16_t word) {
  char text[8];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(word));
  return text;
}

std::optional<uint16_t> ParseRawEntry(const std::string& text) {
  if (text.size() > 4) return std::nullopt;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return std::nullopt;
  if (text.size() == 4 && text[0] > '3') return std::nullopt;
  return static_cast<uint16_t>(ParseHex(text));
}
