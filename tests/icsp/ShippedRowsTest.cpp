// Every row of the shipped tesvo.ini on its simulated part, on a parallel and a serial port:
// erase, write all, verify, read back into a blank image, identify.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "app/DeviceDatabase.h"
#include "image/FamilyTraits.h"
#include "image/OutOfReachParts.h"
#include "sim/chip/FactoryCalibration.h"
#include "sim/chip/Family.h"
#include "sim/chip/PartTable.h"
#include "tests/support/SimRig.h"

namespace {

class ShippedRowTest : public testing::TestWithParam<std::tuple<size_t, const char*>> {};

TEST_P(ShippedRowTest, ErasesWritesVerifiesReadsBackAndIdentifies) {
  const auto [index, portName] = GetParam();
  ASSERT_LT(index, ShippedRows().size());
  const DeviceInfo& row = ShippedRows()[index];
  SimRig rig(row.devName, portName);
  ASSERT_NE(rig.chip, nullptr);
  rig.Use(row);
  FillPattern(rig.image, static_cast<uint16_t>(index + 1));
  CProgrammer& programmer = *rig.programmer;

  EXPECT_TRUE(programmer.EraseDevice(row));
  EXPECT_TRUE(programmer.WriteVerifyProgram(kWriteAfterErase, rig.image));
  EXPECT_EQ(programmer.firstFailProgram, -1);
  EXPECT_TRUE(programmer.WriteVerifyData(kWriteAfterErase, rig.image));
  EXPECT_EQ(programmer.firstFailData, -1);
  EXPECT_TRUE(programmer.WriteVerifyConfig(kWriteAfterErase, rig.image));

  ExpectVerifies(programmer, rig.image);

  MemoryImage back = ReadBack(programmer, row);
  // The OSCCAL word and the band-gap bits are the chip's own, whatever the image held.
  const FamilyTraits& family = FamilyTraitsOf(row.devType);
  auto expectedProgram = rig.image.program;
  if (family.calibration == CalibrationKind::kOsccalAndBandGap) {
    expectedProgram[static_cast<size_t>(family.calibrationAddress)] = kFactoryOsccal;
    EXPECT_EQ(back.config[0] & kBandGapBits, kFactoryBandGap);
  }
  EXPECT_EQ(back.program, expectedProgram);
  EXPECT_EQ(back.data, rig.image.data);
  for (size_t k = 0; k < back.userId.size(); ++k) {
    EXPECT_EQ(back.userId[k] & family.userIdVerifyMask,
              rig.image.userId[k] & family.userIdVerifyMask)
        << "user ID " << k << ", in the bits the part reads back";
  }
  for (size_t w = 0; w < back.config.size(); ++w) {
    const uint16_t mask = family.configVerifyMask[w];
    EXPECT_EQ(back.config[w] & mask, rig.image.config[w] & mask) << "word " << w + 1;
  }
  for (size_t k = 0; k < static_cast<size_t>(family.calibrationWords); ++k) {
    if (family.calibration != CalibrationKind::kWords) break;
    EXPECT_EQ(rig.chip->Memory().Get(ChipArea::kConfig,
                                     static_cast<uint32_t>(family.calibrationAddress) + k),
              kFactoryCalibrationWords[k]);
  }

  if (row.devid != 0) {
    EXPECT_EQ(programmer.ReadDeviceId(), row.devid);
  }
  EXPECT_EQ(rig.chip->Statistics().cyclesTooShort, 0);
  EXPECT_TRUE(rig.alert.messages.empty());
}

std::string RowName(const testing::TestParamInfo<ShippedRowTest::ParamType>& info) {
  const auto [index, portName] = info.param;
  std::string name = index < ShippedRows().size() ? ShippedRows()[index].devName : "none";
  return name + "_" + portName;
}

INSTANTIATE_TEST_SUITE_P(AllRows, ShippedRowTest,
                         testing::Combine(testing::Range<size_t>(0, ShippedRows().size()),
                                          testing::Values("LPT1", "COM1")),
                         RowName);

// The simulated chips complete a cycle only at the figure the row's comment gives, and each
// row waits that figure in the timer's steps of a tenth of a millisecond: one step less, in any
// of the row's waits, leaves the chip unerased or unwritten. The chip starts out full of zeros,
// so that an erase that does not happen shows, and a parallel port uses every wait.
class ShortWaitTest : public testing::TestWithParam<std::tuple<size_t, size_t>> {};

TEST_P(ShortWaitTest, OneTimerStepLessLeavesTheChipUnerasedOrUnwritten) {
  const auto [index, key] = GetParam();
  ASSERT_LT(index, ShippedRows().size());
  DeviceInfo row = ShippedRows()[index];
  WaitTime DeviceInfo::*const wait = kDeviceWaitKeys[key].field;
  if ((row.*wait).IsZero()) GTEST_SKIP() << "no cycle of the row waits it";
  row.progSize = std::min(row.progSize, 64);
  row.dataSize = std::min(row.dataSize, 16);
  SimRig rig(row.devName, "LPT1");
  ASSERT_NE(rig.chip, nullptr);
  ChipMemory& cells = rig.chip->Memory();
  for (uint32_t i = 0; i < cells.Size(ChipArea::kProgram); ++i) cells.Set(ChipArea::kProgram, i, 0);
  for (uint32_t i = 0; i < cells.Size(ChipArea::kData); ++i) cells.Set(ChipArea::kData, i, 0);
  for (uint32_t i = 0; i < 4; ++i) cells.Set(ChipArea::kConfig, 0x2000 + i, 0);

  // The 12F629 family puts OSCCAL and the band-gap bits back right after its erase, with the
  // cycles of a program word and of the configuration word: one step less in either wait
  // loses them there already.
  const FamilyTraits& family = FamilyTraitsOf(row.devType);
  const bool putsCalibrationBack =
      family.calibration == CalibrationKind::kOsccalAndBandGap &&
      (wait == &DeviceInfo::waitTPROG || wait == &DeviceInfo::waitConfig);
  bool calibrationKept = false;
  auto erasesAndWrites = [&](const DeviceInfo& device) {
    CProgrammer& programmer = *rig.programmer;
    rig.Use(device);
    // The 12F629 family is erased only with an OSCCAL to put back, which a cut wait may have
    // failed to put back the run before.
    if (family.calibration == CalibrationKind::kOsccalAndBandGap) {
      cells.Set(ChipArea::kProgram, static_cast<uint32_t>(family.calibrationAddress),
                kFactoryOsccal);
    }
    calibrationKept = programmer.EraseDevice(device);
    bool ok = programmer.WriteVerifyProgram(kVerifyOnly, rig.image);
    ok &= programmer.WriteVerifyData(kVerifyOnly, rig.image);
    // A family that erases each data byte itself before writing it does so only in a write
    // of data EEPROM alone (after the chip erase the bytes are blank): zeros show where that
    // erase is cut short.
    const bool erasesBytes = FamilyTraitsOf(device.devType).data.rowErase.has_value();
    if (erasesBytes) {
      for (uint32_t i = 0; i < cells.Size(ChipArea::kData); ++i) cells.Set(ChipArea::kData, i, 0);
    }
    FillPattern(rig.image, static_cast<uint16_t>(index + 1));
    ok &= programmer.WriteVerifyProgram(kWriteAfterErase, rig.image);
    ok &= programmer.WriteVerifyData(erasesBytes ? kWriteArea : kWriteAfterErase, rig.image);
    ok &= programmer.WriteVerifyConfig(kWriteAfterErase, rig.image);
    return ok;
  };
  DeviceInfo shortened = row;
  shortened.*wait = WaitTime::FromTenths((row.*wait).Tenths() - 1);
  EXPECT_FALSE(erasesAndWrites(shortened))
      << kDeviceWaitKeys[key].key << "=" << (shortened.*wait).Text();
  EXPECT_GT(rig.chip->Statistics().cyclesTooShort, 0);
  if (putsCalibrationBack) {
    EXPECT_FALSE(calibrationKept) << "the calibration's write-back";
  }
  EXPECT_TRUE(erasesAndWrites(row)) << "the row's own wait puts it right";
  EXPECT_TRUE(calibrationKept);
}

std::string ShortWaitName(const testing::TestParamInfo<ShortWaitTest::ParamType>& info) {
  const auto [index, key] = info.param;
  std::string name = index < ShippedRows().size() ? ShippedRows()[index].devName : "none";
  return name + "_" + std::string(kDeviceWaitKeys[key].key);
}

INSTANTIATE_TEST_SUITE_P(AllRows, ShortWaitTest,
                         testing::Combine(testing::Range<size_t>(0, ShippedRows().size()),
                                          testing::Range<size_t>(0, kDeviceWaitKeys.size())),
                         ShortWaitName);

TEST(ShippedRowsTest, DatabaseIsThere) {
  EXPECT_GE(ShippedRows().size(), 20u);
}

// A part that can run its own program before VPP arrives (an internal oscillator and an MCLRE
// bit) must be entered VPP first; the others keep VDD first.
TEST(ShippedRowsTest, EveryPartWithAnMclreBitIsEnteredVppFirst) {
  for (const DeviceInfo& row : ShippedRows()) {
    if (OutOfReachFamily(row.devName)) continue;
    const PartSpec* part = FindPart(row.devName);
    ASSERT_NE(part, nullptr) << row.devName;
    EXPECT_EQ(FamilyTraitsOf(row.devType).vppFirst, FamilyOf(part->family).hasMclreBit)
        << row.devName;
  }
}

}  // namespace
