#include "ui/platform/ButtonLabel.h"

namespace {
bool IsLatin(char byte) {
  return static_cast<unsigned char>(byte) < 0x80;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}
}  // namespace

std::vector<std::string> ButtonLabelLines(std::string_view label) {
  // UTF-8: every byte of a Japanese character is 0x80 or above, so the part a byte belongs
  // to is its own. Blanks belong to neither: they only separate.
  size_t lastNonBlank = std::string_view::npos;
  for (size_t i = 0; i < label.size(); ++i) {
    if (label[i] == ' ') continue;
    if (lastNonBlank != std::string_view::npos &&
        IsLatin(label[i]) != IsLatin(label[lastNonBlank])) {
      const std::string_view first = TrimBlanks(label.substr(0, i));
      const std::string_view second = TrimBlanks(label.substr(i));
      return {std::string(first), std::string(second)};
    }
    lastNonBlank = i;
  }
  return {std::string(label)};
}
