#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/Text.h"

// The checks every language's table passes against the Japanese one it stands beside.
namespace text_checks {

// The {n} placeholders of a text, sorted: a language may reorder them, never drop or add one.
inline std::vector<std::string> Placeholders(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end > open + 1 && end < text.size() && text[end] == '}') {
      found.emplace_back(text.substr(open, end - open + 1));
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The printf conversions of a text in their order, which the arguments are bound to.
inline std::vector<std::string> Conversions(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
    std::size_t end = at + 1;
    while (end < text.size() &&
           std::string_view("-+ #0123456789.*hlLqjzt").find(text[end]) != std::string_view::npos) {
      ++end;
    }
    if (end < text.size()) ++end;  // the conversion's letter, or the second % of "%%"
    found.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return found;
}

// The first character of Japanese or Chinese script, the full-width forms included, or -1.
inline int64_t FirstCjkAt(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    length = std::min(length, text.size() - at);
    uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
      code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    }
    const bool cjk = (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
                     (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
    if (cjk) return static_cast<int64_t>(at);
    at += length;
  }
  return -1;
}

// Text by text: both non-empty, the same placeholders and conversions, no CJK in English.
inline void ExpectTextsMatch(std::span<const Text> japanese, std::span<const Text> english) {
  ASSERT_EQ(japanese.size(), english.size());
  for (std::size_t i = 0; i < japanese.size(); ++i) {
    const std::string_view ja = japanese[i];
    const std::string_view en = english[i];
    SCOPED_TRACE("text " + std::to_string(i) + ": \"" + std::string(ja) + "\" / \"" +
                 std::string(en) + "\"");
    EXPECT_FALSE(ja.empty());
    EXPECT_FALSE(en.empty());
    EXPECT_EQ(Placeholders(ja), Placeholders(en));
    EXPECT_EQ(Conversions(ja), Conversions(en));
    EXPECT_EQ(FirstCjkAt(en), -1);
  }
}

}  // namespace text_checks

// A table struct of Text fields, its Japanese constant against its English one.
template <class Table>
void ExpectTablesMatch(const Table& japanese, const Table& english) {
  const auto ja = TextsOf(japanese);
  const auto en = TextsOf(english);
  text_checks::ExpectTextsMatch(ja, en);
}
