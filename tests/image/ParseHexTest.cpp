#include "image/ParseHex.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
  const char* digits;
  uint32_t value;
};

TEST(ParseHexTest, GivesTheValueOfUpperCaseDigitsMostSignificantFirst) {
  const ParseCase cases[] = {
      {"", 0},
      {"0", 0},
      {"9", 9},
      {"A", 10},
      {"F", 15},
      {"3FFF", 0x3FFF},
      {"007F", 0x7F},
      {"00a8", 0x2A8},  // a lower-case letter is no digit: 'a' counts as 42, shifted and ORed in
      {"FFFFFFFF", 0xFFFFFFFF},
      {"123456789", 0x23456789},  // the ninth digit from the right falls off the 32-bit value
      {"G", 16},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseHex(c.digits), c.value) << '"' << c.digits << '"';
}

}  // namespace
