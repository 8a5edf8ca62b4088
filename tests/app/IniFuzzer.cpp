// Feeds arbitrary bytes to the settings parser and checks what a write must keep: the key reads
// back as written and no other key changes. Input: section, key and value separated by NUL
// bytes, then the file's text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/IniNumber.h"
#include "app/IniText.h"

namespace {

constexpr size_t kMax = 4095;

std::string_view TakeField(std::string_view& input) {
  const size_t end = input.find('\0');
  const std::string_view field = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  return field;
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view section = TakeField(input);
  const std::string_view key = TakeField(input);
  const std::string_view value = TakeField(input);
  const std::string_view text = input;

  const std::optional<std::string> before = FindIniValue(text, section, key, kMax);
  // Looking up in the section's own stretch of text finds the same as in the whole text.
  Check(FindIniValue(FindIniSection(text, section), section, key, kMax) == before);
  if (before) {
    Check(before->size() <= kMax);
    const std::optional<std::string> cut = FindIniValue(text, section, key, 5);
    Check(cut && cut->size() <= 5 && before->starts_with(*cut));
    ParseIniInt(*before);
  }
  ParseIniInt(value);

  // Another key of the same section, and the same key in another section, must not change.
  const std::string otherKey = std::string(key) + "x";
  const std::string otherSection = std::string(section) + "x";
  const std::optional<std::string> besideBefore = FindIniValue(text, section, otherKey, kMax);
  const std::optional<std::string> elsewhereBefore = FindIniValue(text, otherSection, key, kMax);

  const std::optional<std::string> after = SetIniValue(text, section, key, value, kMax);
  if (!after) return 0;
  Check(FindIniValue(*after, section, key, kMax) == std::string(value));
  if (!SameNameNoCase(otherKey, key)) {
    Check(FindIniValue(*after, section, otherKey, kMax) == besideBefore);
  }
  Check(FindIniValue(*after, otherSection, key, kMax) == elsewhereBefore);
  return 0;
}
