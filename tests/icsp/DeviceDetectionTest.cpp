#include "icsp/DeviceDetection.h"

#include <gtest/gtest.h>

#include "tests/support/SimRig.h"

namespace {

DeviceInfo Row(const char* name, int32_t devid) {
  DeviceInfo row;
  row.devName = name;
  row.devid = devid;
  return row;
}

TEST(DeviceDetectionTest, FirstRowWithTheIdWinsAndIdZeroIsNeverChosen) {
  const DeviceList rows{Row("A", 0), Row("B", 0x3D), Row("C", 0x71), Row("D", 0x3D)};
  EXPECT_EQ(MatchDeviceId(rows, 0x3D), 1);
  EXPECT_EQ(MatchDeviceId(rows, 0x71), 2);
  EXPECT_EQ(MatchDeviceId(rows, 0), std::nullopt);
  EXPECT_EQ(MatchDeviceId(rows, 0x1FF), std::nullopt);
  EXPECT_EQ(MatchDeviceId({}, 0x3D), std::nullopt);
}

TEST(DeviceDetectionTest, DisturbedReadsAreTriedAgainUpToFiftyTimes) {
  LineFaults faults;
  faults.flipRate = 0.04;  // about every other ID read is disturbed
  faults.seed = 3;
  SimRig rig("PIC16F88", "LPT1", faults);
  const Detection found = DetectDevice(*rig.programmer, ShippedRows());
  ASSERT_TRUE(found.index.has_value());
  EXPECT_EQ(ShippedRows()[static_cast<size_t>(*found.index)].devName, "PIC16F88");
  EXPECT_GT(found.attempts, 1) << "the first read was disturbed";
  EXPECT_LE(found.attempts, kDetectionAttempts);

  LineFaults empty;
  empty.chipAbsent = true;
  SimRig none("PIC16F88", "COM1", empty);
  const Detection missing = DetectDevice(*none.programmer, ShippedRows());
  EXPECT_FALSE(missing.index.has_value());
  EXPECT_EQ(missing.attempts, kDetectionAttempts);
  EXPECT_EQ(missing.devid, 0x1FF);
}

}  // namespace
