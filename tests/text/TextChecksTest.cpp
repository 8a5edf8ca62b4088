/*
 * Tests the checks that hold an English text table against its Japanese one, first with a good
 * pair and then with faulty samples. The failures are wanted there, so gtest-spi catches them and
 * looks for a piece of their message. The helpers behind the checks are then called directly.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/TextTables.h"

namespace {

struct Sample {
  Text done;
  Text at;
};

constexpr Sample kJapanese{.done = "完了", .at = "{0}の{1}: %04x"};

TEST(TextChecksTest, MatchingTablesPass) {
  // The placeholders stand in the other order than in the Japanese text, which word order may
  // require, and the tables still match.
  constexpr Sample english{.done = "Done", .at = "{1} of {0}: %04x"};
  ExpectTablesMatch(kJapanese, english);
}

TEST(TextChecksTest, EachFaultOfAnEnglishTableIsCaught) {
  // The macro wants exactly one failure, so each sample has one fault and is right in the rest.
  EXPECT_NONFATAL_FAILURE(ExpectTablesMatch(kJapanese, Sample{.done = "Done", .at = "{0}: %04x"}),
                          "Placeholders");
  EXPECT_NONFATAL_FAILURE(ExpectTablesMatch(kJapanese, Sample{.done = "Done", .at = "{0} {1}: %d"}),
                          "Conversions");
  EXPECT_NONFATAL_FAILURE(
      ExpectTablesMatch(kJapanese, Sample{.done = "完了", .at = "{0} {1}: %04x"}), "FirstCjkAt");
  EXPECT_NONFATAL_FAILURE(
      ExpectTablesMatch(kJapanese, Sample{.done = "Done！", .at = "{0} {1}: %04x"}), "FirstCjkAt");
  EXPECT_NONFATAL_FAILURE(ExpectTablesMatch(kJapanese, Sample{.done = "", .at = "{0} {1}: %04x"}),
                          "empty");
}

TEST(TextChecksTest, ConversionsKeepTheirOrderAndPercentSigns) {
  using text_checks::Conversions;
  EXPECT_EQ(Conversions("%s at %04X, %ld%%"),
            (std::vector<std::string>{"%s", "%04X", "%ld", "%%"}));
  // Placeholders come back sorted with repeats kept, which makes the comparison independent of
  // word order; "{a}" is no placeholder.
  EXPECT_EQ(text_checks::Placeholders("{1}x{0}{1}{a}"),
            (std::vector<std::string>{"{0}", "{1}", "{1}"}));
  EXPECT_EQ(text_checks::FirstCjkAt("Verify failed — 0039H"), -1);
  EXPECT_EQ(text_checks::FirstCjkAt("ab～"), 2);
}

}  // namespace
