/*
 * Powers up a 16F877A with VDD first, loads the configuration to reach 0x2000 and steps six words
 * on to 0x2006, where the ID base 0x0E20 shows with revision 4.
 */
#include <gtest/gtest.h>

#include "sim/chip/ChipFactory.h"
#include "tests/sim/chip/TestProgrammer.h"

namespace {

std::unique_ptr<PicChip> Make(std::string_view part, const SimChipOptions& options = {}) {
  std::string error;
  auto chip = MakePicChip(part, options, &error);
  EXPECT_TRUE(chip) << error;
  return chip;
}

TEST(ChipEntryTest, DeviceIdAfterVddFirstEntry) {
  auto chip = Make("16F877A");
  TestProgrammer p(*chip);
  p.EnterVddFirst();
  ASSERT_EQ(chip->CurrentState(), PicChip::State::kProgramming);
  p.LoadConfig(0x3FFF);
  p.Increment(6);
  EXPECT_EQ(p.ReadProgram(), 0x0E24);
}

}  // namespace
