#include "app/DeviceDatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/ScratchFolder.h"

namespace {

std::string Row(int index, const std::string& name, const std::string& keys = "") {
  return "[device" + std::to_string(index) + "]\ndevName=" + name + "\n" + keys;
}

class DeviceDatabaseTest : public testing::Test {
 protected:
  // The settings file of a new run.
  void Use(const std::string& text) {
    ScratchFolder::Write(file, text);
    ini = IniFile(file);
  }

  ScratchFolder folder;
  std::filesystem::path file = folder / "tesvo.ini";
  IniFile ini{file};
  MemoryImage image;
};

TEST(DeviceSectionNameTest, IsDeviceAndTheIndexWithoutLeadingZeros) {
  EXPECT_EQ(DeviceSectionName(0), "device0");
  EXPECT_EQ(DeviceSectionName(10), "device10");
}

TEST_F(DeviceDatabaseTest, ReadsEveryKeyIntoItsField) {
  Use(Row(0, "PIC16F877A",
          "devid=113\nprogSize=8192\ndataSize=256\nuserIdBase=8192\nconfigBase=8199\n"
          "dataBase=8448\ndevType=6\nwaitTERA=16\nwaitTPROG=2\nwaittDPROG=12\n"));
  const DeviceList rows = ReadDeviceRows(ini);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (DeviceInfo{"PIC16F877A", 113, 8192, 256, 8192, 8199, 8448, 6, 16, 2, 12}));
}

TEST_F(DeviceDatabaseTest, TwelveRowsInFileOrder) {
  std::string text;
  for (int i = 11; i >= 0; --i) text += Row(i, "part" + std::to_string(i));
  Use(text);
  EXPECT_EQ(LoadDevices(ini, image), 12);
  ASSERT_EQ(image.Devices().size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(image.Devices()[i].devName, "part" + std::to_string(i));
}

TEST_F(DeviceDatabaseTest, StopsAtTheFirstMissingSectionOrEmptyName) {
  Use(Row(0, "a") + Row(1, "b") + Row(3, "d"));
  EXPECT_EQ(ReadDeviceRows(ini).size(), 2u);

  Use("[device0]\ndevName=\n" + Row(1, "b"));
  EXPECT_EQ(LoadDevices(ini, image), 0);
  EXPECT_TRUE(image.Devices().empty());

  std::filesystem::remove(file);
  EXPECT_TRUE(ReadDeviceRows(IniFile(file)).empty());
}

TEST_F(DeviceDatabaseTest, RowWithOnlyANameHasZeros) {
  Use("[DEVICE0]\nDEVNAME=bare\n");
  const DeviceList rows = ReadDeviceRows(ini);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], DeviceInfo{"bare"});
}

TEST_F(DeviceDatabaseTest, SizesAreLimitedToWhatTheImageHolds) {
  Use(Row(0, "big", "progSize=9000\ndataSize=300\n") + Row(1, "neg", "progSize=-1\ndataSize=-5\n") +
      Row(2, "full", "progSize=8192\ndataSize=256\n"));
  const DeviceList rows = ReadDeviceRows(ini);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].progSize, 8192);
  EXPECT_EQ(rows[0].dataSize, 256);
  EXPECT_EQ(rows[1].progSize, 0);
  EXPECT_EQ(rows[1].dataSize, 0);
  EXPECT_EQ(rows[2].progSize, 8192);
  EXPECT_EQ(rows[2].dataSize, 256);
}

TEST_F(DeviceDatabaseTest, SelectDeviceOutsideTheListFallsBackToTheFirst) {
  Use(Row(0, "first") + Row(1, "second"));
  ASSERT_EQ(LoadDevices(ini, image), 2);
  const struct {
    int32_t selectDevice;
    int32_t current;
  } cases[] = {{1, 1}, {0, 0}, {2, 0}, {-1, 0}, {2147483647, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(SelectStartupDevice(image, c.selectDevice), c.current) << c.selectDevice;
    EXPECT_EQ(image.Current().devName, c.current == 1 ? "second" : "first");
    EXPECT_EQ(image.DeviceCount(), 2);
  }
}

TEST(SelectStartupDeviceTest, EmptyListSelectsNothing) {
  MemoryImage image;
  EXPECT_EQ(SelectStartupDevice(image, 0), -1);
  EXPECT_EQ(image.Current(), DeviceInfo{});
}

}  // namespace

// A wait is whole milliseconds as it always was, or milliseconds and tenths; anything else is
// refused, so that no chip is programmed with a wait nobody wrote.
TEST(ParseWaitTimeTest, WholeMillisecondsOrTenths) {
  const struct {
    const char* text;
    std::optional<int32_t> tenths;
  } cases[] = {
      {"3", 30},         {"0", 0},        {"  11 ", 110},     {"0x0B", 110},
      {"2.5", 25},       {"10.9", 109},   {"2.50", 25},       {"0.1", 1},
      {"60000", 600000}, {"60000.1", {}}, {"60001", {}},      {"99999999999", {}},
      {"5.46", {}},      {"2.", {}},      {".5", {}},         {"3ms", {}},
      {"-1", {}},        {"+2", 20},      {"2,5", {}},        {"abc", {}},
      {"", {}},          {"0x", {}},      {"0xFFFFFFFF", {}}, {"1 2", {}},
  };
  for (const auto& c : cases) {
    const std::optional<WaitTime> wait = ParseWaitTime(c.text);
    ASSERT_EQ(wait.has_value(), c.tenths.has_value()) << '"' << c.text << '"';
    if (wait) {
      EXPECT_EQ(wait->Tenths(), *c.tenths) << '"' << c.text << '"';
    }
  }
}

TEST(ParseWaitTimeTest, TextReadsBackAsTheSameWait) {
  for (int32_t tenths : {0, 1, 25, 30, 109, 328, 600000}) {
    const WaitTime wait = WaitTime::FromTenths(tenths);
    EXPECT_EQ(ParseWaitTime(wait.Text()), wait) << wait.Text();
  }
  EXPECT_EQ(WaitTime(3).Text(), "3");
  EXPECT_EQ(WaitTime::FromTenths(25).Text(), "2.5");
}

TEST_F(DeviceDatabaseTest, WaitsReadInTenthsAndTheOptionalOnesDefaultToZero) {
  Use(Row(0, "tenths",
          "waitTERA=10.9\nwaitTPROG=2.5\nwaittDPROG=5.5\nwaitConfig=3\nwaitDataProgram=0.5\n") +
      Row(1, "whole", "waitTERA=11\nwaitTPROG=3\nwaittDPROG=6\n"));
  const DeviceList rows = ReadDeviceRows(ini);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].waitTERA, WaitTime::FromTenths(109));
  EXPECT_EQ(rows[0].waitTPROG, WaitTime::FromTenths(25));
  EXPECT_EQ(rows[0].waittDPROG, WaitTime::FromTenths(55));
  EXPECT_EQ(rows[0].waitConfig, WaitTime(3));
  EXPECT_EQ(rows[0].waitDataProgram, WaitTime::FromTenths(5));
  EXPECT_EQ(rows[1],
            (DeviceInfo{.devName = "whole", .waitTERA = 11, .waitTPROG = 3, .waittDPROG = 6}));
  EXPECT_FALSE(FindDeviceRowProblem(ini).has_value());
}

TEST_F(DeviceDatabaseTest, TheFirstWaitThatIsNoneIsNamedWithItsRow) {
  Use(Row(0, "good", "waitTPROG=2.5\n") + Row(1, "bad", "waitTERA=10.92\nwaitTPROG=3ms\n"));
  const std::optional<SettingProblem> problem = FindDeviceRowProblem(ini);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->English(),
            "tesvo.ini [device1] waitTERA=10.92: expected milliseconds from 0 to 60000, whole "
            "or in tenths (e.g. 2.5)");
  EXPECT_NE(problem->Japanese().find("[device1] waitTERA=10.92"), std::string::npos);
  // Rows after the end of the list are never read, so their values are nobody's problem.
  Use(Row(0, "good") + Row(2, "unread", "waitTERA=x\n"));
  EXPECT_FALSE(FindDeviceRowProblem(ini).has_value());
}

TEST_F(DeviceDatabaseTest, ABadWaitInTheShippedRowsOfAUsersCopyIsNamedToo) {
  const std::filesystem::path shipped = folder / "shipped.ini";
  ScratchFolder::Write(shipped, Row(0, "PIC16F84A", "waitTPROG=8\nwaittDPROG=eight\n"));
  Use("[setting]\nport=LPT1\n");
  ini.SetShippedFile(shipped);
  const std::optional<SettingProblem> problem = FindDeviceRowProblem(ini);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->key, "waittDPROG");
  EXPECT_EQ(problem->value, "eight");
}
