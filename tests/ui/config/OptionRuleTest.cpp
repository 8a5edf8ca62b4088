/*
 * Checks the bit arithmetic beneath the option lists without any editor or family table. Each row
 * describes a placement of bits, reads a value out of a word, and separately encodes an index, so
 * the two directions are tested independently. The mask links them: it covers every bit an option
 * may write.
 */
#include <gtest/gtest.h>

#include "image/OptionRule.h"

namespace {

// `index` is unrelated to `word`: `decoded` comes from the word, `encoded` from the index alone.
struct RuleCase {
  const char* name;
  OptionBits bits;
  uint16_t word;
  int decoded;
  uint16_t mask;
  int index;
  uint16_t encoded;
};

class OptionRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(OptionRulesTest, DecodeMaskAndEncode) {
  const RuleCase& c = GetParam();
  SCOPED_TRACE(c.name);
  EXPECT_EQ(DecodeOption(c.bits, c.word), c.decoded);
  EXPECT_EQ(OptionMask(c.bits), c.mask);
  EXPECT_EQ(EncodeOption(c.bits, c.index), c.encoded);
  // A bit outside the mask would disturb a neighbouring option once the parts of a word are
  // combined.
  EXPECT_EQ(EncodeOption(c.bits, c.index) & ~OptionMask(c.bits), 0) << "encoding stays in the mask";
}

// Writing can cover more bits than reading. In 33FF bits 13-12 are 11 but bits 11-10 are 00, so
// the replicated option reads 0; encoding 2 puts 10 in both groups, giving 2800. The split
// oscillator takes its top bit from bit 4 and the rest from bits 1-0, so 3FFC reads as 100, or 4.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionRulesTest,
    testing::Values(
        RuleCase{"single bit set", OptionBits::Bit(2), 0x3FFF, 1, 0x0004, 0, 0x0000},
        RuleCase{"single bit clear", OptionBits::Bit(13), 0x1FFF, 0, 0x2000, 1, 0x2000},
        RuleCase{"single bit 0", OptionBits::Bit(0), 0x3FFE, 0, 0x0001, 1, 0x0001},
        RuleCase{"field bits 1-0", OptionBits::Field(0, 2), 0x3FFD, 1, 0x0003, 2, 0x0002},
        RuleCase{"field bits 10-9", OptionBits::Field(9, 2), 0x3BFF, 1, 0x0600, 3, 0x0600},
        RuleCase{"split oscillator, bit 4 clear", OptionBits::SplitOscillator(), 0x3FEF, 3, 0x0013,
                 3, 0x0003},
        RuleCase{"split oscillator, bit 4 set", OptionBits::SplitOscillator(), 0x3FFC, 4, 0x0013, 5,
                 0x0011},
        RuleCase{"split oscillator, all set", OptionBits::SplitOscillator(), 0x3FFF, 7, 0x0013, 7,
                 0x0013},
        RuleCase{"replicated 11-10 and 13-12", OptionBits::Replicated(10, 2, 12), 0x3FFF, 3, 0x3C00,
                 1, 0x1400},
        RuleCase{"replicated reads its own group only", OptionBits::Replicated(10, 2, 12), 0x33FF,
                 0, 0x3C00, 2, 0x2800},
        RuleCase{"replicated 5-4 and 13-12", OptionBits::Replicated(4, 2, 12), 0x3FCF, 0, 0x3030, 3,
                 0x3030},
        RuleCase{"spread bit reads bit 4 only", OptionBits::Spread(4, 4, 13), 0x3FEF, 0, 0x3FF0, 1,
                 0x3FF0},
        RuleCase{"spread bit set", OptionBits::Spread(4, 4, 13), 0x0010, 1, 0x3FF0, 0, 0x0000}));

}  // namespace
