// The device rows of the shipped file merged with the user's copy: an update's new row reaches
// the user, the user's edited and added rows win and stay, and so does the device they chose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/DeviceRowMerge.h"

namespace {

DeviceInfo Row(const char* name, int32_t devid, int32_t waitTPROG = 4) {
  DeviceInfo row;
  row.devName = name;
  row.devid = devid;
  row.progSize = 1024;
  row.waitTPROG = waitTPROG;
  return row;
}

struct Expected {
  const char* name;
  RowSource source;
  int32_t waitTPROG;
};

TEST(DeviceRowMergeTest, ShippedRowsComeFirstAndTheUsersRowsWinByName) {
  const DeviceList shipped = {Row("PIC16F84A", 0), Row("PIC16F628A", 0x083),
                              Row("PIC16F877A", 0x071), Row("PIC16F1827", 0x149)};
  const struct {
    const char* what;
    DeviceList user;
    std::vector<Expected> merged;
  } cases[] = {
      {"a copy made from an older shipped file: the update's new row appears",
       {Row("PIC16F84A", 0), Row("PIC16F628A", 0x083), Row("PIC16F877A", 0x071)},
       {{"PIC16F84A", RowSource::kShipped, 4},
        {"PIC16F628A", RowSource::kShipped, 4},
        {"PIC16F877A", RowSource::kShipped, 4},
        {"PIC16F1827", RowSource::kShipped, 4}}},
      {"a row the user edited replaces the shipped one in its place",
       {Row("PIC16F628A", 0x083, 8)},
       {{"PIC16F84A", RowSource::kShipped, 4},
        {"PIC16F628A", RowSource::kUserEdited, 8},
        {"PIC16F877A", RowSource::kShipped, 4},
        {"PIC16F1827", RowSource::kShipped, 4}}},
      {"the user's own parts follow the shipped rows",
       {Row("PIC16F648A", 0x088), Row("PIC16F877A", 0x071, 2), Row("PIC16F88", 0x03A)},
       {{"PIC16F84A", RowSource::kShipped, 4},
        {"PIC16F628A", RowSource::kShipped, 4},
        {"PIC16F877A", RowSource::kUserEdited, 2},
        {"PIC16F1827", RowSource::kShipped, 4},
        {"PIC16F648A", RowSource::kUserAdded, 4},
        {"PIC16F88", RowSource::kUserAdded, 4}}},
      {"names are compared exactly; the first user's row of a name counts",
       {Row("pic16f84a", 0), Row("PIC16F84A", 0), Row("PIC16F84A", 0, 9)},
       {{"PIC16F84A", RowSource::kShipped, 4},
        {"PIC16F628A", RowSource::kShipped, 4},
        {"PIC16F877A", RowSource::kShipped, 4},
        {"PIC16F1827", RowSource::kShipped, 4},
        {"pic16f84a", RowSource::kUserAdded, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SourcedRow> merged = MergeDeviceRows(shipped, c.user);
    ASSERT_EQ(merged.size(), c.merged.size());
    for (size_t i = 0; i < merged.size(); ++i) {
      EXPECT_EQ(merged[i].row.devName, c.merged[i].name) << i;
      EXPECT_EQ(merged[i].source, c.merged[i].source) << c.merged[i].name;
      EXPECT_EQ(merged[i].row.waitTPROG, c.merged[i].waitTPROG) << c.merged[i].name;
    }
  }
}

TEST(DeviceRowMergeTest, WithoutShippedRowsTheUsersRowsStandAlone) {
  const std::vector<SourcedRow> merged =
      MergeDeviceRows({}, {Row("PIC16F84A", 0), Row("PIC16F84A", 0, 9)});
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[1].row.waitTPROG, 9) << "as a single file lists them";
  EXPECT_TRUE(MergeDeviceRows({}, {}).empty());
}

// A saved selection names its device as well as its index: an update that adds shipped rows
// moves the user's own rows down, where the index alone picks another device.
TEST(DeviceRowMergeTest, ASavedSelectionKeepsItsDeviceWhenAnUpdateAddsRows) {
  const DeviceList shippedBefore = {Row("PIC16F84A", 0), Row("PIC16F628A", 0x083)};
  const DeviceList user = {Row("PIC16F648A", 0x088)};
  const auto rowsWith = [&](const DeviceList& shipped) {
    DeviceList rows;
    for (const SourcedRow& sourced : MergeDeviceRows(shipped, user)) rows.push_back(sourced.row);
    return rows;
  };
  ASSERT_EQ(rowsWith(shippedBefore)[2].devName, "PIC16F648A") << "the user's row, saved as 2";
  DeviceList shippedAfter = shippedBefore;
  shippedAfter.push_back(Row("PIC16F877A", 0x071));
  const DeviceList rows = rowsWith(shippedAfter);
  ASSERT_EQ(rows[2].devName, "PIC16F877A") << "index 2 is now the update's row";

  const struct {
    const char* what;
    int32_t index;
    const char* name;
    int32_t startup;
  } cases[] = {
      {"the name wins", 2, "PIC16F648A", 3},
      {"a file written before names were: the index", 2, "", 2},
      {"a name no row has any more: the index", 1, "PIC16F1827", 1},
      {"names are compared exactly, as the merge compares them", 2, "pic16f648a", 2},
      {"a name wins over an index outside the list", 9, "PIC16F84A", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartupDeviceIndex(rows, c.index, c.name), c.startup) << c.what;
  }
  EXPECT_EQ(SelectedDeviceRow(rows, 9, ""), 0) << "outside the list: device 0";
  EXPECT_EQ(SelectedDeviceRow(rows, 2, "PIC16F648A"), 3);
}

}  // namespace
