#include "app/IniNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(IniNumberTest, ReadsDecimalAndHexWithSignStoppingAtTheFirstNonDigit) {
  constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"0", 0},
      {"100", 100},
      {"08", 8},  // decimal, not octal
      {"-5", -5},
      {"+7", 7},
      {" 42", 42},
      {"0x1F", 31},
      {"0X2b", 43},
      {"-0x10", -16},
      {"0x", 0},
      {"0xG", 0},
      {"12ms", 12},
      {"3 4", 3},
      {"abc", 0},
      {"-", 0},
      {"", 0},
      {"2147483647", kMaxInt},
      {"2147483648", kMaxInt},
      {"99999999999999999999999", kMaxInt},
      {"-2147483648", kMinInt},
      {"-2147483649", kMinInt},
      {"-99999999999999999999999", kMinInt},
      {"0xFFFFFFFF", kMaxInt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIniInt(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
