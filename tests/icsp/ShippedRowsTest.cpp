// Every row of the shipped tesvo.ini on its simulated part, on a parallel and a serial port:
// erase, write all, verify, read back into a blank image, identify.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/icsp/SimRig.h"

namespace {

class ShippedRow : public testing::TestWithParam<std::tuple<size_t, const char*>> {};

TEST_P(ShippedRow, ErasesWritesVerifiesReadsBackAndIdentifies) {
  const auto [index, portName] = GetParam();
  ASSERT_LT(index, ShippedRows().size());
  const DeviceInfo& row = ShippedRows()[index];
  SimRig rig(row.devName, portName);
  ASSERT_NE(rig.chip, nullptr);
  rig.Use(row);
  FillPattern(rig.image, static_cast<uint16_t>(index + 1));
  CProgrammer& programmer = *rig.programmer;

  EXPECT_TRUE(programmer.EraseDevice(row.devType, row.waitTERA));
  EXPECT_TRUE(programmer.WriteVerifyProgram(kWriteAfterErase, rig.image));
  EXPECT_EQ(programmer.firstFailProgram, -1);
  EXPECT_TRUE(programmer.WriteVerifyData(kWriteAfterErase, rig.image));
  EXPECT_EQ(programmer.firstFailData, -1);
  EXPECT_TRUE(programmer.WriteVerifyConfig(kWriteAfterErase, rig.image));

  EXPECT_TRUE(programmer.WriteVerifyProgram(kVerifyOnly, rig.image));
  EXPECT_TRUE(programmer.WriteVerifyData(kVerifyOnly, rig.image));
  EXPECT_TRUE(programmer.WriteVerifyConfig(kVerifyOnly, rig.image));

  MemoryImage back;
  back.AddDevice(row);
  back.SetCurrentDevice(0);
  programmer.ReadProgram(back);
  programmer.ReadData(back);
  programmer.ReadConfig(back);
  EXPECT_EQ(back.program, rig.image.program);
  EXPECT_EQ(back.data, rig.image.data);
  EXPECT_EQ(back.userId, rig.image.userId);
  EXPECT_EQ(back.config, rig.image.config);

  if (row.devid != 0) {
    EXPECT_EQ(programmer.ReadDeviceId(), row.devid);
  }
  EXPECT_EQ(rig.chip->Statistics().cyclesTooShort, 0);
  EXPECT_TRUE(rig.alert.messages.empty());
}

std::string RowName(const testing::TestParamInfo<ShippedRow::ParamType>& info) {
  const auto [index, portName] = info.param;
  std::string name = index < ShippedRows().size() ? ShippedRows()[index].devName : "none";
  return name + "_" + portName;
}

INSTANTIATE_TEST_SUITE_P(AllRows, ShippedRow,
                         testing::Combine(testing::Range<size_t>(0, ShippedRows().size()),
                                          testing::Values("LPT1", "COM1")),
                         RowName);

TEST(ShippedRows, DatabaseIsThere) {
  EXPECT_GE(ShippedRows().size(), 20u);
}

}  // namespace
