// The protection bits a read checks are the bits the configuration editors call protection.

#include <gtest/gtest.h>

#include <string>

#include "image/FamilyTraits.h"
#include "tests/ui/config/OptionEditorCases.h"

namespace {

TEST(ProtectBitsTest, AreTheEditorsProtectionOptions) {
  for (const FamilyTraits& family : AllFamilyTraits()) {
    if (!family.devType) continue;
    SCOPED_TRACE(std::to_string(*family.devType));
    uint16_t program = 0;
    uint16_t data = 0;
    for (const OptionRow& row : configcases::RowsFor(*family.devType)) {
      if (row.label == "コードプロテクト") program |= OptionMask(row.bits);
      if (row.label == "データプロテクト") data |= OptionMask(row.bits);
    }
    EXPECT_EQ(family.protectBits.program, program);
    // The 16F84 has no CPD: its CP protects the data EEPROM too.
    EXPECT_EQ(family.protectBits.data, data != 0 ? data : program);
    EXPECT_FALSE(family.ProtectedBy(0x3FFF).Any()) << "a blank word protects nothing";
    EXPECT_TRUE(family.ProtectedBy(0).program);
    EXPECT_TRUE(family.ProtectedBy(0).data);
  }
}

}  // namespace
