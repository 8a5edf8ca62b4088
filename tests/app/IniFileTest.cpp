#include "app/IniFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "file/ReplaceFile.h"
#include "tests/app/IniFileFixture.h"
#include "tests/support/OpenObserverScope.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

TEST_F(IniFileTest, MissingFileGivesTheDefaults) {
  EXPECT_EQ(ini.GetString("setting", "port", "LPT1"), "LPT1");
  EXPECT_EQ(ini.GetInt("setting", "cleanningNum", 100), 100);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(IniFileTest, ReadsAHandEditedFile) {
  ScratchFolder::Write(file, kHandEdited);
  EXPECT_EQ(ini.GetString("setting", "port", "LPT1"), "LPT2");
  EXPECT_EQ(ini.GetInt("SETTING", "CLKCYCLETIME", 0), 3);
  EXPECT_EQ(ini.GetInt("setting", "selectDevice", -9), -9);  // commented out
  EXPECT_EQ(ini.GetString("device0", "devName", ""), "PIC16F84A");
  EXPECT_EQ(ini.GetInt("device0", "devid", 0), 43);
  EXPECT_EQ(ini.GetString("device1", "devName", "none"), "none");
}

TEST_F(IniFileTest, IntegersFallBackOnlyWhenTheValueIsMissingOrEmpty) {
  ScratchFolder::Write(file, "[s]\nempty=\nword=abc\nhex=0x2100\nneg=-3\n");
  EXPECT_EQ(ini.GetInt("s", "empty", 5), 5);
  EXPECT_EQ(ini.GetInt("s", "word", 5), 0);
  EXPECT_EQ(ini.GetInt("s", "hex", 5), 0x2100);
  EXPECT_EQ(ini.GetInt("s", "neg", 5), -3);
}

TEST_F(IniFileTest, ReadOnceAndWrittenOntoTheFileAsItIsNow) {
  ScratchFolder::Write(file, "[s]\nk=1\nj=1\n");
  int reads = 0;
  const OpenObserverScope count(
      [&](FileOpen what, const fs::path&) { reads += what == FileOpen::kRead ? 1 : 0; });
  EXPECT_EQ(ini.GetInt("s", "k", 0), 1);
  ScratchFolder::Write(file, "[s]\nk=2\nj=2\n");
  EXPECT_EQ(ini.GetInt("s", "k", 0), 1) << "one run, one version of the file";
  EXPECT_EQ(ini.GetString("s", "j", ""), "1");
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(IniFile(file).GetInt("s", "k", 0), 2) << "the next run";

  // The write keeps the line edited meanwhile, and the run then sees what it wrote.
  ASSERT_TRUE(ini.WriteInt("s", "k", 3));
  EXPECT_EQ(ScratchFolder::Read(file), "[s]\nk=3\nj=2\n");
  EXPECT_EQ(ini.GetInt("s", "k", 0), 3);
  EXPECT_EQ(ini.GetString("s", "j", ""), "2");
}

TEST_F(IniFileTest, WritesCreateTheFileSectionAndKey) {
  EXPECT_TRUE(ini.WriteString("setting", "port", "COM3"));
  EXPECT_TRUE(ini.WriteInt("setting", "selectDevice", -2));
  EXPECT_TRUE(ini.WriteInt("other", "n", 7));
  EXPECT_EQ(ScratchFolder::Read(file),
            "[setting]\r\nport=COM3\r\nselectDevice=-2\r\n\r\n[other]\r\nn=7\r\n");
  EXPECT_EQ(ini.GetInt("setting", "selectDevice", 0), -2);
}

TEST_F(IniFileTest, WritesLeaveEveryOtherByteAsItWas) {
  ScratchFolder::Write(file, kHandEdited);
  EXPECT_TRUE(ini.WriteString("setting", "port", "COM1"));
  EXPECT_TRUE(ini.WriteInt("setting", "selectDevice", 12));
  EXPECT_TRUE(ini.WriteInt("device0", "progSize", 1024));
  EXPECT_EQ(ScratchFolder::Read(file),
            "\xEF\xBB\xBF; Tesvo settings\r\n"
            "\r\n"
            "[Setting]\r\n"
            "Port = COM1\r\n"
            "clkCycleTime=3\r\n"
            "selectDevice=12\r\n"
            ";selectDevice=7\r\n"
            "\r\n"
            "; first part\r\n"
            "[device0]\r\n"
            "devName=\"PIC16F84A\"\r\n"
            "devid=43\r\n"
            "progSize=1024\r\n");
}

TEST_F(IniFileTest, RefusedWriteLeavesTheFileAsItWas) {
  ScratchFolder::Write(file, kHandEdited);
  EXPECT_FALSE(ini.WriteString("setting", "port", "LPT1\r\n[evil]"));
  EXPECT_FALSE(ini.WriteString("setting", "bad=key", "1"));
  EXPECT_EQ(ScratchFolder::Read(file), kHandEdited);
}

TEST_F(IniFileTest, SeveralKeysGoInOneReplacementAndARefusedOneStaysOut) {
  ScratchFolder::Write(file, "[s]\na=1\n");
  int replacements = 0;
  const OpenObserverScope count([&](FileOpen what, const fs::path&) {
    replacements += what == FileOpen::kTemporary ? 1 : 0;
  });
  const IniFile::Entry entries[] = {{"s", "a", "2"}, {"s", "bad=key", "3"}, {"t", "b", "4"}};
  EXPECT_FALSE(ini.WriteStrings(entries));
  EXPECT_EQ(replacements, 1);
  EXPECT_EQ(ScratchFolder::Read(file), "[s]\na=2\n\n[t]\nb=4\n");
}

TEST_F(IniFileTest, FailedWriteLeavesTheFileAsItWasAndNoLeftovers) {
  ScratchFolder::Write(file, kHandEdited);
  const auto failingWriter = [](std::FILE* f, std::string_view) {
    std::fclose(f);
    return false;
  };
  EXPECT_FALSE(ReplaceFile(file, "[s]\nk=v\n", nullptr, failingWriter));
  EXPECT_EQ(ScratchFolder::Read(file), kHandEdited);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(IniFileTest, SettingsPathThatIsAFolderIsNeitherReadNorReplaced) {
  fs::create_directory(file);
  EXPECT_EQ(ini.GetString("s", "k", "d"), "d");
  EXPECT_FALSE(ini.WriteString("s", "k", "v"));
  EXPECT_TRUE(fs::is_directory(file));
}

}  // namespace
