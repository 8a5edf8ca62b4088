/*
 * Checks what a code-protected chip gives away over its pins and what it still lets a programmer
 * change. The parameterised tests take a part and a configuration word from the case table, fill
 * the chip's memory directly with known non-zero values, and only then power it through a
 * TestProgrammer, so the protection is already in force at entry. Reads are judged by what the
 * pins return, writes by looking into the chip's memory afterwards. The plain tests at the end
 * cover rewriting the configuration word and chips created as protected.
 */
#include <gtest/gtest.h>

#include "tests/sim/chip/ChipTestSupport.h"

namespace {

using namespace simchip_test;

struct ProtectionCase {
  const char* part;
  uint16_t config;
  // A value equal to the part's program size means that no word is protected, as with 1024 for the
  // 16F84A at 0x3FFF.
  uint32_t firstProtected;  // program words from here up read as 0
  bool data;
};

// The code-protection fields of the data sheets' configuration words.
constexpr ProtectionCase kCases[] = {
    {"16F84A", 0x3FFF, 1024, false},   {"16F84A", 0x000F, 0, true},
    {"16F84", 0x3FEF, 0, true},        {"16F628", 0x3FFF, 2048, false},
    {"16F628", 0x2BFF, 0x400, false},  {"16F628", 0x17FF, 0x200, false},
    {"16F628", 0x03FF, 0, false},      {"16F627", 0x2BFF, 1024, false},
    {"16F627", 0x17FF, 0x200, false},  {"16F628", 0x3EFF, 2048, true},
    {"16F628A", 0x1FFF, 0, false},     {"16F628A", 0x3EFF, 2048, true},
    {"16F877", 0x2FEF, 0x1F00, false}, {"16F877", 0x1FDF, 0x1000, false},
    {"16F873", 0x2FEF, 0x0F00, false}, {"16F873", 0x0FCF, 0, false},
    {"16F870", 0x2FEF, 0x0700, false}, {"16F877", 0x3EFF, 8192, true},
    {"16F877A", 0x1FFF, 0, false},     {"16F877A", 0x3EFF, 8192, true},
    {"16F88", 0x1FFF, 0, false},       {"16F88", 0x3EFF, 4096, true},
};

class ProtectedTest : public ::testing::TestWithParam<ProtectionCase> {
 protected:
  void SetUp() override {
    chip_ = Make(GetParam().part);
    ChipMemory& m = chip_->Memory();
    // The fill values are non-zero, so a zero read later can only come from the protection and not
    // from the contents.
    for (uint32_t i = 0; i < m.Size(ChipArea::kProgram); ++i) m.Set(ChipArea::kProgram, i, 0x0A00);
    for (uint32_t i = 0; i < m.Size(ChipArea::kData); ++i) m.Set(ChipArea::kData, i, 0x5A);
    m.Set(ChipArea::kConfig, 0x2000, 0x0042);
    m.Set(ChipArea::kConfig, 0x2007, GetParam().config);
  }
  std::unique_ptr<PicChip> chip_;
};

TEST_P(ProtectedTest, ProtectedMemoryReadsAsZeroOverIcsp) {
  const ProtectionCase& c = GetParam();
  TestProgrammer p(*chip_, 100);
  p.EnterVppFirst();
  // Both ends of memory and both sides of the boundary. With firstProtected at 0 the subtraction
  // wraps to 0xFFFFFFFF, and with nothing protected the boundary lies just past the end; the size
  // check skips both.
  for (uint32_t address :
       {0u, c.firstProtected - 1, c.firstProtected, chip_->Memory().Size(ChipArea::kProgram) - 1}) {
    if (address >= chip_->Memory().Size(ChipArea::kProgram)) continue;
    // Dropping VPP resets the address counter, so the increments below count from 0 for every
    // address.
    p.LeaveVppLow();
    p.Set({.vpp = true, .vdd = true});
    // The data and clock lines must stay low for 5 µs after VPP rises, or the entry is refused.
    p.Wait(10 * TestProgrammer::kUs);
    p.Increment(static_cast<int>(address));
    EXPECT_EQ(p.ReadProgram(), address >= c.firstProtected ? 0 : 0x0A00) << "word " << address;
    EXPECT_EQ(p.ReadData(), c.data ? 0 : 0x5A) << "byte at " << address;
  }
}

TEST_P(ProtectedTest, ConfigurationMemoryStaysReadable) {
  TestProgrammer p(*chip_);
  p.EnterVppFirst();
  p.LoadConfig(0x3FFF);
  EXPECT_EQ(p.ReadProgram(), 0x0042);
  p.Increment(7);
  // Only implemented bits are compared, since the others need not read back as they were set.
  EXPECT_EQ(p.ReadProgram() & chip_->Part().config1Implemented,
            GetParam().config & chip_->Part().config1Implemented);
}

TEST_P(ProtectedTest, ProtectedMemoryIsNotProgrammed) {
  const ProtectionCase& c = GetParam();
  const uint32_t words = chip_->Memory().Size(ChipArea::kProgram);
  // An unprotected part gets a target inside its memory: the 16F84A at 0x3FFF has 1024 words, so
  // the target is 1016 and the write has to succeed.
  const uint32_t target = c.firstProtected < words ? c.firstProtected : words - 8;
  TestProgrammer p(*chip_, 100);
  p.EnterVppFirst();
  p.Increment(static_cast<int>(target));
  // Families with a program-only command are also sent End Programming after each cycle; the
  // others are just given 20 ms.
  const bool hasProgramOnly = chip_->Family().beginProgramOnlyCode.kind != CycleKind::kNone;
  p.LoadProgram(0x0000);
  p.Command(hasProgramOnly ? kBeginProgramOnly : kBeginEraseProgram);
  p.WaitMs(20);
  if (hasProgramOnly) p.Command(kEndProgramming);
  p.LoadData(0x00);
  p.Command(kBeginEraseProgram);
  p.WaitMs(20);
  if (hasProgramOnly) p.Command(kEndProgramming);
  const bool programProtected = target >= c.firstProtected;
  EXPECT_EQ(chip_->Memory().Get(ChipArea::kProgram, target), programProtected ? 0x0A00 : 0);
  // The data write uses the same address counter, cut down to the data size, which must be a power
  // of two for this mask: target 1016 with 64 bytes lands on byte 56.
  const uint32_t byte = target & (chip_->Memory().Size(ChipArea::kData) - 1);
  // Where this command is only a row erase, the byte ends as 0xFF and the loaded zero is not
  // written.
  const bool f88EraseOnly = chip_->Family().beginEraseProgramData.kind == CycleKind::kRowErase;
  EXPECT_EQ(chip_->Memory().Get(ChipArea::kData, byte), c.data ? 0x5A : (f88EraseOnly ? 0xFF : 0));
}

INSTANTIATE_TEST_SUITE_P(Fields, ProtectedTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  char name[32];
  // Test names may hold only letters, digits and underscores and must be unique, hence part and
  // word together, as in 16F84A_3FFF.
  std::snprintf(name, sizeof name, "%s_%04X", info.param.part, info.param.config);
  return std::string(name);
});

// Once anything is protected, writing the configuration word can only clear bits: the
// protection cannot be lifted without the erase that takes the protected code with it.
TEST(ProtectedConfigTest, TheConfigurationWordCanOnlyBeClearedFurther) {
  for (const char* part : {"16F84A", "16F628A", "16F877", "16F877A"}) {
    auto chip = Make(part);
    const uint16_t locked = chip->Part().family == ChipFamily::kF84 ? 0x3F0F : 0x1EFF;
    chip->Memory().Set(ChipArea::kConfig, 0x2007, locked);
    TestProgrammer p(*chip);
    p.EnterVddFirst();
    GoToConfigWord(p);
    // The loaded word has ones where the locked word has zeros, so a chip that let bits rise would
    // show it: 0x1EFF must become 0x1EFE, not 0x3FFE.
    p.LoadProgram(0x3FFE);
    p.Command(kBeginEraseProgram);
    p.WaitMs(20);
    EXPECT_EQ(chip->Memory().Get(ChipArea::kConfig, 0x2007), locked & 0x3FFE) << part;
  }
}

TEST(ProtectedConfigTest, UnprotectedPartsRewriteTheConfigurationWordFreely) {
  auto chip = Make("16F877");
  chip->Memory().Set(ChipArea::kConfig, 0x2007, 0x3F30);
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  GoToConfigWord(p);
  // Going from 0x3F30 to 0x3FF5 raises bits 0, 2, 6 and 7, so a write that could only clear bits
  // would leave 0x3F30.
  p.LoadProgram(0x3FF5);
  p.Command(kBeginEraseProgram);
  p.WaitMs(8);
  EXPECT_EQ(p.ReadProgram(), 0x3FF5);
}

TEST(ProtectedOptionTest, ACodeProtectedChipComesWithProgramAndDataLocked) {
  SimChipOptions options;
  options.codeProtected = true;
  for (const char* part : {"16F84", "16F627", "16F628A", "16F870", "16F876A", "16F87"}) {
    auto chip = Make(part, options);
    chip->Memory().Set(ChipArea::kProgram, 0, 0x0001);
    TestProgrammer p(*chip);
    p.EnterVppFirst();
    EXPECT_EQ(p.ReadProgram(), 0) << part;
    EXPECT_EQ(p.ReadData(), 0) << part;
  }
}

}  // namespace
