#include "image/ParseHex.h"

uint32_t ParseHex(std::string_view digits) {
  uint32_t value = 0;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t shift = 4 * (n - 1 - i);
    if (shift >= 32) continue;
    const int c = static_cast<unsigned char>(digits[i]);
    const int digit = c <= '9' ? c - '0' : c - 55;
    value |= static_cast<uint32_t>(digit) << shift;
  }
  return value;
}
