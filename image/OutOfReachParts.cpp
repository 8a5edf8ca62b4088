#include "image/OutOfReachParts.h"

#include <cctype>
#include <string>

#include "image/NameMatch.h"

namespace {

// The part tables' spelling, with 16LF read as 16F.
std::string Canonical(std::string_view name) {
  std::string text = CanonicalPartName(name);
  if (text.starts_with("16LF")) text.erase(2, 1);
  return text;
}

size_t DigitsFrom(const std::string& text, size_t at) {
  size_t count = 0;
  while (at + count < text.size() && std::isdigit(static_cast<unsigned char>(text[at + count])))
    ++count;
  return count;
}

}  // namespace

std::optional<std::string_view> OutOfReachFamily(std::string_view devName) {
  const std::string name = Canonical(devName);
  if (!name.starts_with("16F")) return std::nullopt;
  const size_t digits = DigitsFrom(name, 3);
  // 16F1503, 16F1827, 16F18877: four or more digits starting with 1.
  if (digits >= 4 && name[3] == '1') return "16F1xxx";
  // 16F720 to 16F727 (with A variants); the 16F72 itself is in reach.
  if (digits == 3 && name.compare(3, 2, "72") == 0) {
    return name[5] <= '1' ? std::string_view("16F720/721") : std::string_view("16F72x");
  }
  return std::nullopt;
}
