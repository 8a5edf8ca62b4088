#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A message with one printf-style number ("%d", "%04x") filled in.
inline std::string FormatMessage(std::string_view format, long value) {
  const std::string pattern(format);
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, pattern.c_str(), value);
  return buffer;
}
