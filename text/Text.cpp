#include "text/Text.h"

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string filled;
  filled.reserve(pattern.size());
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    if (open == std::string_view::npos) break;
    filled.append(pattern, at, open - at);
    std::size_t end = open + 1;
    std::size_t index = 0;
    while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9' &&
           index < values.size()) {
      index = index * 10 + static_cast<std::size_t>(pattern[end] - '0');
      ++end;
    }
    const bool placeholder =
        end > open + 1 && end < pattern.size() && pattern[end] == '}' && index < values.size();
    if (placeholder) {
      filled += values.begin()[index];
      at = end + 1;
    } else {
      filled += '{';
      at = open + 1;
    }
  }
  filled.append(pattern, at);
  return filled;
}
