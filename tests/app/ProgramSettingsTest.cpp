#include "app/ProgramSettings.h"

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace {

class ProgramSettingsTest : public testing::Test {
 protected:
  ScratchFolder folder;
  std::filesystem::path file = folder / "tesvo.ini";
  IniFile ini{file};
};

TEST_F(ProgramSettingsTest, MissingFileOrKeysGiveTheDefaults) {
  ProgramSettings settings = ReadProgramSettings(ini);
  EXPECT_EQ(settings.port, "LPT1");
  EXPECT_EQ(settings.clkCycleTime, 0);
  EXPECT_EQ(settings.cleanningNum, 100);
  EXPECT_EQ(settings.selectDevice, 0);

  ScratchFolder::Write(file, "[setting]\nselectDevice=4\n");
  settings = ReadProgramSettings(IniFile(file));
  EXPECT_EQ(settings.port, "LPT1");
  EXPECT_EQ(settings.cleanningNum, 100);
  EXPECT_EQ(settings.selectDevice, 4);
}

TEST_F(ProgramSettingsTest, ReadsTheFourKeysAsWritten) {
  // The port name is taken as written; matching it against the port table is exact.
  ScratchFolder::Write(file,
                       "[setting]\nport=lpt1\nclkCycleTime=5\ncleanningNum=20\nselectDevice=3\n"
                       "[other]\ncleaningNum=1\n");
  const ProgramSettings settings = ReadProgramSettings(ini);
  EXPECT_EQ(settings.port, "lpt1");
  EXPECT_EQ(settings.clkCycleTime, 5);
  EXPECT_EQ(settings.cleanningNum, 20);
  EXPECT_EQ(settings.selectDevice, 3);
}

// Only the option section's own key counts, and any number but 0 turns it on.
TEST_F(ProgramSettingsTest, WriteBlankWordsIsReadFromTheOptionSection) {
  EXPECT_FALSE(ReadProgramSettings(ini).writeBlankWords);
  const struct {
    const char* text;
    bool every;
  } cases[] = {
      {.text = "[option]\nwriteBlankWords=1\n", .every = true},
      {.text = "[OPTION]\nwriteblankwords=2\n", .every = true},
      {.text = "[option]\nwriteBlankWords=0\n", .every = false},
      {.text = "[option]\nwriteBlankWords=\n", .every = false},
      {.text = "[setting]\nwriteBlankWords=1\n", .every = false},
  };
  for (const auto& c : cases) {
    ScratchFolder::Write(file, c.text);
    EXPECT_EQ(ReadProgramSettings(IniFile(file)).writeBlankWords, c.every) << c.text;
  }
}

TEST(PortToSaveTest, NoSelectedPortSavesLpt1) {
  EXPECT_EQ(PortToSave("COM3", 0x3E8), "COM3");
  EXPECT_EQ(PortToSave("失敗", 0), "LPT1");
}

TEST_F(ProgramSettingsTest, CloseWritesOnlyPortSelectDeviceAndHexFolder) {
  const char* before =
      "[setting]\r\nport=LPT1\r\nclkCycleTime=2\r\ncleanningNum=50\r\n\r\n"
      "[device0]\r\ndevName=PIC16F84A\r\n";
  ScratchFolder::Write(file, before);
  EXPECT_TRUE(SaveCloseSettings(ini, {"COM3", 1, "/home/user/回路 1", std::nullopt}));
  EXPECT_EQ(ScratchFolder::Read(file),
            "[setting]\r\nport=COM3\r\nclkCycleTime=2\r\ncleanningNum=50\r\nselectDevice=1\r\n"
            "hexFolder=/home/user/回路 1\r\n\r\n"
            "[device0]\r\ndevName=PIC16F84A\r\n");
  EXPECT_EQ(ReadProgramSettings(IniFile(file)).hexFolder, "/home/user/回路 1");
}

TEST_F(ProgramSettingsTest, CloseLeavesOutWhatWasNeverRead) {
  const char* before = "[setting]\nport=LPT2\nselectDevice=5\n";
  ScratchFolder::Write(file, before);
  EXPECT_TRUE(SaveCloseSettings(ini, {}));
  EXPECT_EQ(ScratchFolder::Read(file), before);
  EXPECT_TRUE(SaveCloseSettings(ini, {"LPT1", std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(ScratchFolder::Read(file), "[setting]\nport=LPT1\nselectDevice=5\n");
}

// The window's place goes into a section of its own, which the close adds when the file has
// none, and comes back only whole: a key missing or a height of nothing leaves the place
// to the toolkit.
TEST_F(ProgramSettingsTest, MainWindowPlaceIsKeptWholeInItsOwnSection) {
  ScratchFolder::Write(file, "[setting]\nport=LPT1\n");
  EXPECT_EQ(ReadProgramSettings(ini).mainWindow, std::nullopt);
  const MainWindowPlace place{.left = -20, .top = 35, .height = 612};
  EXPECT_TRUE(SaveCloseSettings(ini, {std::nullopt, std::nullopt, std::nullopt, place}));
  EXPECT_EQ(ScratchFolder::Read(file),
            "[setting]\nport=LPT1\n\n[mainWindow]\nleft=-20\ntop=35\nheight=612\n");
  EXPECT_EQ(ReadProgramSettings(IniFile(file)).mainWindow, place);

  const char* partial[] = {
      "[mainWindow]\nleft=1\ntop=2\n",
      "[mainWindow]\nleft=1\ntop=2\nheight=0\n",
      "[mainWindow]\nleft=1\ntop=2\nheight=\n",
  };
  for (const char* text : partial) {
    ScratchFolder::Write(file, text);
    EXPECT_EQ(ReadProgramSettings(IniFile(file)).mainWindow, std::nullopt) << text;
  }
}

}  // namespace
