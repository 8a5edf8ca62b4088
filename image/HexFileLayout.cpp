#include "image/HexFileLayout.h"

#include <cstdint>

namespace {

// Count, address and type.
constexpr size_t kHeaderDigits = 8;
constexpr size_t kChecksumDigits = 2;

int Digit(char c) {
  return c <= '9' ? c - '0' : c - 'A' + 10;
}

int ByteAt(std::string_view digits, size_t index) {
  return Digit(digits[2 * index]) * 16 + Digit(digits[2 * index + 1]);
}

// The low 8 bits of the sum of every byte, the checksum included, are 0.
bool SumsToZero(std::string_view digits) {
  uint32_t sum = 0;
  for (size_t i = 0; i < digits.size() / 2; ++i) sum += static_cast<uint32_t>(ByteAt(digits, i));
  return (sum & 0xFF) == 0;
}

}  // namespace

std::optional<std::string> ForeignRecordLayout(std::string_view digits) {
  if (digits.size() < kHeaderDigits + kChecksumDigits) return std::nullopt;
  const auto count = static_cast<size_t>(ByteAt(digits, 0));
  const size_t held = digits.size() - kHeaderDigits;
  const size_t needed = 2 * count + kChecksumDigits;
  if (held == needed) return std::nullopt;
  if (held == 4 * count + kChecksumDigits && SumsToZero(digits))
    return "the record is laid out as INHX16 (a count of words, each word high byte first), "
           "not as Intel HEX with a count of bytes; save the file as INHX8M or INHX32";
  static constexpr char kUpper[] = "0123456789ABCDEF";
  const std::string countText = {'0', 'x', kUpper[count >> 4], kUpper[count & 0xF]};
  return "the count " + countText + " does not fit the line: " + std::to_string(count) +
         " data bytes and the checksum take " + std::to_string(needed) +
         " digits after the type, the line holds " + std::to_string(held);
}
