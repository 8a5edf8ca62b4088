#include "image/NameMatch.h"

#include <algorithm>

namespace {

char LowerChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperChar(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerChar);
  return lower;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerChar(x) == LowerChar(y); });
}

std::string CanonicalPartName(std::string_view name) {
  if (name.size() >= 3 && SameIgnoringCase(name.substr(0, 3), "PIC")) name.remove_prefix(3);
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(), UpperChar);
  return upper;
}

bool SamePartName(std::string_view a, std::string_view b) {
  const std::string first = CanonicalPartName(a);
  return !first.empty() && first == CanonicalPartName(b);
}
