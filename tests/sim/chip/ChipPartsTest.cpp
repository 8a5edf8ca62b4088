/*
 * Holds the simulator's part table against a second, independent table of facts, kParts. Some
 * tests look at the table itself: which parts exist, how names are matched, which revisions fit
 * and whether each family has rules. The parameterised ones build a chip for every row and read
 * its device ID, memory sizes and configuration words over the programming pins, so that they
 * check what a programmer sees and not just the stored numbers. A part added to the simulator
 * needs a row here, in the same order.
 */
#include <gtest/gtest.h>

#include <set>

#include "sim/chip/PartTable.h"
#include "tests/sim/chip/ChipTestSupport.h"

namespace {

using simchip_test::Make;

// One row of expected values for a part. The zeroed values show which bits exist: a missing bit
// keeps its fixed level whatever is stored. For the 16F877A 0x1030 means that bits 12, 5 and 4
// read 1 even after programming with 0.
struct PartFacts {
  const char* name;
  uint16_t deviceIdBase;  // revision bits 0; 0: the part has none
  uint8_t revisionBits;
  uint32_t programWords;
  uint32_t dataBytes;
  uint16_t freshConfig1;   // what a new part's 0x2007 reads (band-gap bits from the factory)
  uint16_t config1Zeroed;  // what 0x2007 reads after programming it with 0
  uint16_t fresh2008;      // CONFIG2, a calibration word or a reserved cell, as new
  bool secondConfig;
  // Used only when secondConfig is set. Rows without a second configuration word leave it out and
  // are compared with fresh2008 instead.
  uint16_t config2Zeroed = 0x3FFF;
};

// From the chips' data sheets and programming datasheets.
constexpr PartFacts kParts[] = {
    {"16F84", 0, 0, 1024, 64, 0x3FFF, 0x0000, 0x3FFF, false},
    {"16F84A", 0x0560, 5, 1024, 64, 0x3FFF, 0x0000, 0x3FFF, false},
    {"16F627", 0x07A0, 5, 1024, 128, 0x3FFF, 0x0200, 0x3FFF, false},
    {"16F628", 0x07C0, 5, 2048, 128, 0x3FFF, 0x0200, 0x3FFF, false},
    {"16F627A", 0x1040, 5, 1024, 128, 0x3FFF, 0x1E00, 0x3FFF, false},
    {"16F628A", 0x1060, 5, 2048, 128, 0x3FFF, 0x1E00, 0x3FFF, false},
    {"16F648A", 0x1100, 5, 4096, 256, 0x3FFF, 0x1E00, 0x3FFF, false},
    {"16F870", 0x0D00, 5, 2048, 64, 0x3FFF, 0x0400, 0x3FFF, false},
    {"16F871", 0x0D20, 5, 2048, 64, 0x3FFF, 0x0400, 0x3FFF, false},
    {"16F872", 0x08E0, 5, 2048, 64, 0x3FFF, 0x0400, 0x3FFF, false},
    {"16F873", 0x0960, 5, 4096, 128, 0x3FFF, 0x0400, 0x3FFF, false},
    {"16F874", 0x0920, 5, 4096, 128, 0x3FFF, 0x0400, 0x3FFF, false},
    {"16F876", 0x09E0, 5, 8192, 256, 0x3FFF, 0x0400, 0x3FFF, false},
    {"16F877", 0x09A0, 5, 8192, 256, 0x3FFF, 0x0400, 0x3FFF, false},
    {"16F873A", 0x0E40, 4, 4096, 128, 0x3FFF, 0x1030, 0x3FFF, false},
    {"16F874A", 0x0E60, 4, 4096, 128, 0x3FFF, 0x1030, 0x3FFF, false},
    {"16F876A", 0x0E00, 4, 8192, 256, 0x3FFF, 0x1030, 0x3FFF, false},
    {"16F877A", 0x0E20, 4, 8192, 256, 0x3FFF, 0x1030, 0x3FFF, false},
    {"16F87", 0x0720, 5, 4096, 256, 0x3FFF, 0x0000, 0x3FFF, true, 0x3FFC},
    {"16F88", 0x0760, 5, 4096, 256, 0x3FFF, 0x0000, 0x3FFF, true, 0x3FFC},
    // The 12F629 family reads its unimplemented bits 11:9 as 0 and carries band-gap bits 01.
    {"12F629", 0x0F80, 5, 1024, 128, 0x11FF, 0x0000, 0x3FFF, false},
    {"12F675", 0x0FC0, 5, 1024, 128, 0x11FF, 0x0000, 0x3FFF, false},
    {"16F630", 0x10C0, 5, 1024, 128, 0x11FF, 0x0000, 0x3FFF, false},
    {"16F676", 0x10E0, 5, 1024, 128, 0x11FF, 0x0000, 0x3FFF, false},
    // 0x2008 is the calibration word.
    {"12F683", 0x0460, 5, 2048, 256, 0x3FFF, 0x3000, 0x2B5D, false},
    {"16F684", 0x1080, 5, 2048, 256, 0x3FFF, 0x3000, 0x2B5D, false},
    {"16F688", 0x1180, 5, 4096, 256, 0x3FFF, 0x3000, 0x2B5D, false},
    {"16F631", 0x1420, 5, 1024, 128, 0x3FFF, 0x3000, 0x2B5D, false},
    {"16F677", 0x1440, 5, 2048, 256, 0x3FFF, 0x3000, 0x2B5D, false},
    {"16F685", 0x04A0, 5, 4096, 256, 0x3FFF, 0x3000, 0x2B5D, false},
    {"16F687", 0x1320, 5, 2048, 256, 0x3FFF, 0x3000, 0x2B5D, false},
    {"16F689", 0x1340, 5, 4096, 256, 0x3FFF, 0x3000, 0x2B5D, false},
    {"16F690", 0x1400, 5, 4096, 256, 0x3FFF, 0x3000, 0x2B5D, false},
    {"12F635", 0x0FA0, 5, 1024, 128, 0x3FFF, 0x2000, 0x2B5D, false},
    {"16F636", 0x10A0, 5, 2048, 256, 0x3FFF, 0x2000, 0x2B5D, false},
    {"16F639", 0x10A0, 5, 2048, 256, 0x3FFF, 0x2000, 0x2B5D, false},
    // CONFIG2 has bits 10:8.
    {"16F882", 0x2000, 5, 2048, 128, 0x3FFF, 0x0000, 0x3FFF, true, 0x38FF},
    {"16F883", 0x2020, 5, 4096, 256, 0x3FFF, 0x0000, 0x3FFF, true, 0x38FF},
    {"16F884", 0x2040, 5, 4096, 256, 0x3FFF, 0x0000, 0x3FFF, true, 0x38FF},
    {"16F886", 0x2060, 5, 8192, 256, 0x3FFF, 0x0000, 0x3FFF, true, 0x38FF},
    {"16F887", 0x2080, 5, 8192, 256, 0x3FFF, 0x0000, 0x3FFF, true, 0x38FF},
    {"16F818", 0x04C0, 4, 1024, 128, 0x3FFF, 0x0000, 0x3FFF, false},
    {"16F819", 0x04E0, 4, 2048, 256, 0x3FFF, 0x0000, 0x3FFF, false},
    // No data EEPROM on the 16F716, 16F7x and 16F7x7.
    {"16F716", 0x1140, 5, 2048, 0, 0x3FFF, 0x1F30, 0x3FFF, false},
    {"16F72", 0x00A0, 5, 2048, 0, 0x3FFF, 0x3FA0, 0x3FFF, false},
    {"16F73", 0x0600, 5, 4096, 0, 0x3FFF, 0x3FA0, 0x3FFF, false},
    {"16F74", 0x0620, 5, 4096, 0, 0x3FFF, 0x3FA0, 0x3FFF, false},
    {"16F76", 0x0640, 5, 8192, 0, 0x3FFF, 0x3FA0, 0x3FFF, false},
    {"16F77", 0x0660, 5, 8192, 0, 0x3FFF, 0x3FA0, 0x3FFF, false},
    // CONFIG2 has bits 6, 1 and 0.
    {"16F737", 0x0BA0, 5, 4096, 0, 0x3FFF, 0x0600, 0x3FFF, true, 0x3FBC},
    {"16F747", 0x0BE0, 5, 4096, 0, 0x3FFF, 0x0600, 0x3FFF, true, 0x3FBC},
    {"16F767", 0x0EA0, 5, 8192, 0, 0x3FFF, 0x0600, 0x3FFF, true, 0x3FBC},
    {"16F777", 0x0DE0, 5, 8192, 0, 0x3FFF, 0x0600, 0x3FFF, true, 0x3FBC},
};

TEST(ChipPartsTest, TheSimulatorKnowsExactlyTheShippedParts) {
  std::vector<std::string> expected;
  for (const PartFacts& facts : kParts) expected.emplace_back(facts.name);
  // Compares two vectors, so the order counts as well as the names: a part in another place of the
  // table fails here.
  EXPECT_EQ(KnownSimParts(), expected);
}

TEST(ChipPartsTest, PartNamesIgnoreCaseAndTheLeadingPic) {
  for (const char* name : {"16F877A", "16f877a", "PIC16F877A", "pic16F877a"}) {
    const PartSpec* part = FindPart(name);
    ASSERT_NE(part, nullptr) << name;
    EXPECT_EQ(part->name, "16F877A");
  }
}

TEST(ChipPartsTest, AnUnknownPartIsRefusedWithTheKnownOnesListed) {
  // The list includes the prefix with nothing after it, a known name with one letter too many, and
  // an empty name, so neither a partial match nor a default part is accepted.
  for (const char* name : {"16F999", "", "PIC", "16F877AB", "18F452"}) {
    std::string error;
    EXPECT_EQ(MakeSimChip(name, {}, &error), nullptr) << name;
    EXPECT_NE(error.find("knows no part"), std::string::npos) << error;
    EXPECT_NE(error.find("16F628A"), std::string::npos) << error;
  }
}

TEST(ChipPartsTest, RevisionThatDoesNotFitIsRefused) {
  std::string error;
  SimChipOptions options;
  // The 16F877A has four revision bits, so 15 is the highest value that fits and 16 would run into
  // the bits that identify the part.
  options.revision = 16;
  EXPECT_EQ(MakeSimChip("16F877A", options, &error), nullptr);
  EXPECT_NE(error.find("revision"), std::string::npos);
  options.revision = 15;
  EXPECT_NE(MakeSimChip("16F877A", options, &error), nullptr) << error;
}

class EveryPartTest : public ::testing::TestWithParam<PartFacts> {};

TEST_P(EveryPartTest, DeviceIdCarriesTheRevisionAndMatchesAfterDroppingIt) {
  const PartFacts& facts = GetParam();
  SimChipOptions options;
  // Takes the highest revision, with all its bits set: 15 for four bits and 31 for five. The 16F84
  // has no revision bits, so its option stays unset.
  if (facts.revisionBits > 0)
    options.revision = static_cast<uint16_t>((1u << facts.revisionBits) - 1);
  auto chip = Make(facts.name, options);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  p.LoadConfig(0x3FFF);
  // The load leaves the program counter at 0x2000, and six steps bring it to the device ID at
  // 0x2006.
  p.Increment(6);
  const uint16_t id = p.ReadProgram();
  if (facts.deviceIdBase == 0) {
    EXPECT_EQ(id, 0x3FFF) << "a part without a device ID reads blank there";
  } else {
    // The revision can be dereferenced here because each row with a device ID also has revision
    // bits.
    EXPECT_EQ(id, facts.deviceIdBase | *options.revision);
    // The mask drops five bits, also for parts with a four-bit revision, where bit 4 of the base
    // is 0. For the 16F877A 0x0E2F becomes 0x0E20, as expected.
    EXPECT_EQ(id & 0x3FE0, facts.deviceIdBase);
  }
}

TEST_P(EveryPartTest, MemorySizesShowAsAddressWraps) {
  const PartFacts& facts = GetParam();
  auto chip = Make(facts.name);
  ASSERT_EQ(chip->Memory().Size(ChipArea::kProgram), facts.programWords);
  ASSERT_EQ(chip->Memory().Size(ChipArea::kData), facts.dataBytes);
  // Different marks in the first and the last word show where the memory ends. With 1024 words,
  // 1023 steps must reach the second mark and one more step the first again. A wrong size in the
  // simulator would show another word at one of these points.
  chip->Memory().Set(ChipArea::kProgram, 0, 0x1234);
  chip->Memory().Set(ChipArea::kProgram, facts.programWords - 1, 0x0ABC);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  // Address bits above the memory's size are not decoded: the first word shows again.
  p.Increment(static_cast<int>(facts.programWords) - 1);
  EXPECT_EQ(p.ReadProgram(), 0x0ABC);
  p.Increment();
  EXPECT_EQ(p.ReadProgram(), 0x1234);
  // Entering again returns the program counter to 0, so that the data memory is counted from its
  // first byte.
  p.LeaveVppLow();
  p.EnterVddFirst();
  if (facts.dataBytes == 0) {
    // Read Data for Data Memory is not a command of the part: nothing drives the line.
    p.ReadData();
    // The value returned by the read says nothing here, so each sampled level is checked for being
    // undriven.
    for (const std::optional<bool>& level : p.ReadLevels()) EXPECT_FALSE(level.has_value());
    return;
  }
  // Set while the chip is in programming mode: the reads below see the change without a new entry.
  // The marks are placed after the check for a part without data memory, where the last address
  // would underflow.
  chip->Memory().Set(ChipArea::kData, 0, 0x5A);
  chip->Memory().Set(ChipArea::kData, facts.dataBytes - 1, 0xA5);
  p.Increment(static_cast<int>(facts.dataBytes) - 1);
  EXPECT_EQ(p.ReadData(), 0xA5);
  p.Increment();
  EXPECT_EQ(p.ReadData(), 0x5A);
}

TEST_P(EveryPartTest, ConfigurationWordsReadOnlyTheirImplementedBits) {
  const PartFacts& facts = GetParam();
  auto chip = Make(facts.name);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  simchip_test::GoToConfigWord(p);
  // A new part does not always read all ones. The 12F675 gives 0x11FF: bits 13:12 are 01, bits
  // 11:9 read 0 and the nine low bits are 1.
  EXPECT_EQ(p.ReadProgram(), facts.freshConfig1);
  p.Increment();
  EXPECT_EQ(p.ReadProgram(), facts.fresh2008);
  p.LeaveVppLow();

  chip->Memory().Set(ChipArea::kConfig, 0x2007, 0);
  // Only a real second configuration word is cleared. Elsewhere 0x2008 holds a calibration word or
  // a reserved cell, which must read the same as before.
  if (facts.secondConfig) chip->Memory().Set(ChipArea::kConfig, 0x2008, 0);
  // Enters with VPP first this time, so the loop over the parts covers both ways into programming
  // mode.
  p.EnterVppFirst();
  simchip_test::GoToConfigWord(p);
  EXPECT_EQ(p.ReadProgram(), facts.config1Zeroed);
  p.Increment();
  // The bits that can be cleared differ by part: 0x38FF for the 16F886 lacks bits 10:8, and 0x3FBC
  // for the 16F737 lacks bits 6, 1 and 0.
  EXPECT_EQ(p.ReadProgram(), facts.secondConfig ? facts.config2Zeroed : facts.fresh2008);
}

// The part name becomes the end of the test name, so a failure names its part. Test names have to
// be unique, hence one row for each part.
INSTANTIATE_TEST_SUITE_P(Table, EveryPartTest, ::testing::ValuesIn(kParts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChipPartsTest, EveryFamilyHasItsOwnRules) {
  std::set<ChipFamily> families;
  for (const PartSpec& part : AllParts()) {
    // Guards against a family that is missing from the rules or gets those of another one.
    EXPECT_EQ(FamilyOf(part.family).family, part.family) << part.name;
    families.insert(part.family);
    // A power of two has a single bit set, so 1024 & 1023 is 0. This is what makes an address wrap
    // when its upper bits are ignored. A data size of 0 passes as well, which the parts without
    // EEPROM need.
    EXPECT_EQ(part.programWords & (part.programWords - 1), 0u) << part.name;
    EXPECT_EQ(part.dataBytes & (part.dataBytes - 1), 0u) << part.name;
  }
  // The set counts each family once, however many parts share it. A new family changes this
  // number, and so does the last part of a family when it is removed.
  EXPECT_EQ(families.size(), 13u);
}

}  // namespace
