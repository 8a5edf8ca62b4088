#include "image/WaitTime.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

constexpr int64_t kMostTenths = int64_t{WaitTime::kMostMilliseconds} * 10;

std::optional<WaitTime> ParseHexMilliseconds(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int64_t milliseconds = 0;
  for (char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    milliseconds = milliseconds * 16 + digit;
    if (milliseconds * 10 > kMostTenths) return std::nullopt;
  }
  return WaitTime::FromTenths(static_cast<int32_t>(milliseconds * 10));
}

}  // namespace

std::string WaitTime::Text() const {
  const int64_t magnitude = tenths_ < 0 ? -int64_t{tenths_} : int64_t{tenths_};
  std::string text = (tenths_ < 0 ? "-" : "") + std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
  return text;
}

std::optional<WaitTime> ParseWaitTime(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return ParseHexMilliseconds(text.substr(2));
  }
  int64_t tenths = 0;
  size_t pos = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    tenths = tenths * 10 + (text[pos] - '0') * 10;
    if (tenths > kMostTenths) return std::nullopt;
  }
  if (pos == 0) return std::nullopt;
  if (pos < text.size()) {
    if (text[pos] != '.') return std::nullopt;
    const std::string_view fraction = text.substr(pos + 1);
    if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string_view::npos ||
        fraction.find_first_not_of('0', 1) != std::string_view::npos) {
      return std::nullopt;
    }
    tenths += fraction[0] - '0';
    if (tenths > kMostTenths) return std::nullopt;
  }
  return WaitTime::FromTenths(static_cast<int32_t>(tenths));
}
