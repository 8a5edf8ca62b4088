// The user's own copy of tesvo.ini, for a program folder the user cannot write (POSIX).
#include "app/SettingsPath.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"

#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

// A program folder this user may not write to, as a system package installs it.
class UserCopyTest : public testing::Test {
 protected:
  UserCopyTest() {
    fs::create_directories(program.parent_path());
    ScratchFolder::Write(shipped, "[setting]\nport=LPT2\n");
    fs::permissions(program.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    user.configHome = (folder / "config").string();
    user.home = (folder / "home").string();
    // Root writes where the bits say no, so there the bits themselves are asked.
    if (geteuid() == 0) {
      user.mayWrite = [](const fs::path& dir) {
        return (fs::status(dir).permissions() & fs::perms::owner_write) != fs::perms::none;
      };
    }
  }

  ~UserCopyTest() override {
    std::error_code ec;
    fs::permissions(program.parent_path(), fs::perms::owner_all, ec);
  }

  ScratchFolder folder;
  fs::path program = folder / "usr/bin/tesvo";
  fs::path shipped = folder / "usr/bin/tesvo.ini";
  UserFolders user = UserFoldersOfThisProcess();
};

TEST_F(UserCopyTest, AWritableProgramFolderKeepsTheFileBesideTheProgram) {
  fs::permissions(program.parent_path(), fs::perms::owner_all);
  const SettingsPath settings = ChooseSettingsPath(program, user);
  ASSERT_TRUE(settings.ok()) << settings.error;
  EXPECT_EQ(settings.path, shipped);
  EXPECT_FALSE(settings.userCopy);
  EXPECT_FALSE(fs::exists(folder / "config"));
  EXPECT_EQ(SettingsPathNotice(settings, program), "settings: " + shipped.string());
}

TEST_F(UserCopyTest, AReadOnlyProgramFolderMakesTheUsersCopyOnceAndKeepsIt) {
  const fs::path copy = folder / "config/tesvo/tesvo.ini";
  const SettingsPath first = ChooseSettingsPath(program, user);
  ASSERT_TRUE(first.ok()) << first.error;
  EXPECT_EQ(first.path, copy);
  EXPECT_TRUE(first.userCopy);
  EXPECT_TRUE(first.madeNow);
  EXPECT_EQ(first.shipped, shipped);
  EXPECT_EQ(ScratchFolder::Read(copy).rfind("[setting]\nport=LPT2\n\n; Device rows: ", 0), 0u)
      << ScratchFolder::Read(copy);
  EXPECT_EQ(SettingsPathNotice(first, program),
            "settings: " + copy.string() +
                " (the user's own copy: " + program.parent_path().string() +
                " is not writable; made now from " + shipped.string() + ")");

  // What the user saved stays; the shipped file is not copied again.
  ScratchFolder::Write(copy, "[setting]\nport=COM3\n");
  const SettingsPath again = ChooseSettingsPath(program, user);
  EXPECT_EQ(again.path, copy);
  EXPECT_FALSE(again.madeNow);
  EXPECT_EQ(ScratchFolder::Read(copy), "[setting]\nport=COM3\n");
}

// The copy leaves the device rows to the shipped file, so that an update's rows reach the user;
// the rows the user edits or adds in the copy win over them.
TEST_F(UserCopyTest, AnUpdatesDeviceRowReachesTheUsersCopyAndTheUsersRowsWin) {
  const auto ship = [&](const std::string& text) {
    fs::permissions(program.parent_path(), fs::perms::owner_all);
    ScratchFolder::Write(shipped, text);
    fs::permissions(program.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  };
  const std::string head = "; the head\r\n\r\n[setting]\r\nport=LPT1\r\n\r\n";
  const std::string rows =
      "; PIC16F84A: no comment survives its row\r\n[device0]\r\ndevName=PIC16F84A\r\n"
      "waitTPROG=8\r\n\r\n; PIC16F877A\r\n[DEVICE1]\r\ndevName=PIC16F877A\r\ndevid=113\r\n";
  ship(head + rows + "\r\n[simulator]\r\npart=16F877A\r\n");
  const SettingsPath settings = ChooseSettingsPath(program, user);
  ASSERT_TRUE(settings.ok()) << settings.error;
  const std::string made = ScratchFolder::Read(settings.path);
  EXPECT_EQ(made.rfind(head + "[simulator]\r\npart=16F877A\r\n\r\n; Device rows: ", 0), 0u) << made;
  EXPECT_EQ(made.find("PIC16F"), std::string::npos) << made;
  EXPECT_EQ(made.find("\n\n"), std::string::npos) << "the shipped file's CR LF kept";

  const auto listed = [&] {
    IniFile ini(settings.path);
    ini.SetShippedFile(settings.shipped);
    std::vector<std::string> names;
    for (const SourcedRow& row : ReadSourcedDeviceRows(ini))
      names.push_back(row.row.devName + " " + std::string(RowSourceName(row.source)) + " " +
                      row.row.waitTPROG.Text());
    return names;
  };
  EXPECT_EQ(listed(), (std::vector<std::string>{"PIC16F84A shipped 8", "PIC16F877A shipped 0"}));

  ScratchFolder::Write(settings.path, made +
                                          "[device0]\r\ndevName=PIC16F877A\r\ndevid=113\r\n"
                                          "waitTPROG=3\r\n[device1]\r\ndevName=PIC16F999\r\n");
  ship(head + rows + "\r\n; an update's new row\r\n[device2]\r\ndevName=PIC16F88\r\n");
  EXPECT_EQ(listed(), (std::vector<std::string>{"PIC16F84A shipped 8", "PIC16F877A user (edited) 3",
                                                "PIC16F88 shipped 0", "PIC16F999 user (added) 0"}));

  // The copy read alone, as --ini names it, has the user's rows only.
  EXPECT_EQ(ReadDeviceRows(IniFile(settings.path)).size(), 2u);
}

TEST_F(UserCopyTest, WithoutAnAbsoluteXdgConfigHomeTheCopyGoesUnderHome) {
  for (const std::string& configHome : {std::string(), std::string("relative/config")}) {
    user.configHome = configHome;
    const SettingsPath settings = ChooseSettingsPath(program, user);
    ASSERT_TRUE(settings.ok()) << settings.error;
    EXPECT_EQ(settings.path, folder / "home/.config/tesvo/tesvo.ini") << configHome;
  }
  user.configHome.clear();
  user.home.clear();
  const SettingsPath nowhere = ChooseSettingsPath(program, user);
  EXPECT_FALSE(nowhere.ok());
  EXPECT_NE(nowhere.error.find("neither XDG_CONFIG_HOME nor HOME"), std::string::npos)
      << nowhere.error;
}

TEST_F(UserCopyTest, NoShippedFileMakesNoCopyAndACopyThatCannotBeMadeIsRefused) {
  fs::permissions(program.parent_path(), fs::perms::owner_all);
  fs::remove(shipped);
  fs::permissions(program.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  const SettingsPath missing = ChooseSettingsPath(program, user);
  ASSERT_TRUE(missing.ok()) << missing.error;
  EXPECT_TRUE(missing.userCopy);
  EXPECT_FALSE(missing.madeNow);
  EXPECT_FALSE(fs::exists(missing.path));

  // The configuration folder is a file: nothing can be made inside it.
  ScratchFolder::Write(folder / "config", "");
  fs::permissions(program.parent_path(), fs::perms::owner_all);
  ScratchFolder::Write(shipped, "[setting]\n");
  fs::permissions(program.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  const SettingsPath blocked = ChooseSettingsPath(program, user);
  EXPECT_FALSE(blocked.ok());
  EXPECT_NE(blocked.error.find("cannot make the folder"), std::string::npos) << blocked.error;
}

// A package or a `cmake --install` puts the shipped file in share/tesvo, not beside the
// program: the user's copy is made from it even where the program's folder is writable.
TEST_F(UserCopyTest, AFileInTheDataFolderIsCopiedForTheUser) {
  const fs::path installed = folder / "usr/share/tesvo/tesvo.ini";
  const fs::path copy = folder / "config/tesvo/tesvo.ini";
  fs::permissions(program.parent_path(), fs::perms::owner_all);
  fs::remove(shipped);
  fs::create_directories(installed.parent_path());
  ScratchFolder::Write(installed, "[setting]\nport=COM2\n");
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable ? "writable program folder" : "read-only program folder");
    fs::remove_all(folder / "config");
    fs::permissions(program.parent_path(), writable
                                               ? fs::perms::owner_all
                                               : fs::perms::owner_read | fs::perms::owner_exec);
    const SettingsPath settings = ChooseSettingsPath(program, user);
    ASSERT_TRUE(settings.ok()) << settings.error;
    EXPECT_EQ(settings.path, copy);
    EXPECT_TRUE(settings.userCopy);
    EXPECT_TRUE(settings.madeNow);
    EXPECT_EQ(settings.shipped, installed);
    EXPECT_TRUE(ScratchFolder::Read(copy).starts_with("[setting]\nport=COM2\n"))
        << ScratchFolder::Read(copy);
    EXPECT_EQ(SettingsPathNotice(settings, program), "settings: " + copy.string() +
                                                         " (the user's own copy of the installed " +
                                                         installed.string() + "; made now)");
  }

  // A file beside the program still wins: the build folder and hand-made setups keep theirs.
  fs::permissions(program.parent_path(), fs::perms::owner_all);
  ScratchFolder::Write(shipped, "[setting]\n");
  const SettingsPath beside = ChooseSettingsPath(program, user);
  EXPECT_EQ(beside.path, shipped);
  EXPECT_FALSE(beside.userCopy);
}

TEST(SharedDataFolderTest, IsShareTesvoOfThePrefix) {
  EXPECT_EQ(SharedDataFolder("/usr/bin"), fs::path("/usr/share/tesvo"));
  EXPECT_EQ(SharedDataFolder("/home/u/.local/bin"), fs::path("/home/u/.local/share/tesvo"));
  EXPECT_EQ(SharedDataFolder("/"), fs::path());
  EXPECT_EQ(SharedDataFolder("bin"), fs::path());
}
