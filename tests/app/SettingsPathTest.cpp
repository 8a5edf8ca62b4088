#include "app/SettingsPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file/Utf8Path.h"

namespace fs = std::filesystem;

namespace {

TEST(SettingsPathTest, SitsBesideTheProgram) {
  const SettingsPath settings = SettingsPathBeside("/opt/tesvo/bin/tesvo");
  ASSERT_TRUE(settings.ok()) << settings.error;
  EXPECT_EQ(settings.path, fs::path("/opt/tesvo/bin/tesvo.ini"));
}

TEST(SettingsPathTest, JapaneseFolderNamesStayWholeInThePathAndInTheMessages) {
  const SettingsPath settings = SettingsPathBeside(PathFromUtf8("/書き込み/tesvo-cli"));
  ASSERT_TRUE(settings.ok()) << settings.error;
  EXPECT_EQ(settings.path, PathFromUtf8("/書き込み") / "tesvo.ini");

  const SettingsPath refused = SettingsPathBeside(PathFromUtf8("書き込み"));
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.error.find("書き込み"), std::string::npos) << refused.error;
}

TEST(SettingsPathTest, RefusesAProgramPathWithoutFolderOrTooLong) {
  EXPECT_FALSE(SettingsPathBeside("").ok());
  EXPECT_FALSE(SettingsPathBeside("tesvo").ok());

  std::string deep = "/";
  while (deep.size() < 5000) deep += std::string(200, 'd') + "/";
  const SettingsPath settings = SettingsPathBeside(deep + "tesvo");
  EXPECT_FALSE(settings.ok());
  EXPECT_TRUE(settings.path.empty());
  EXPECT_NE(settings.error.find("longer than"), std::string::npos) << settings.error;
}

TEST(SettingsPathTest, FollowsTheRunningProgramWhateverTheCurrentFolder) {
  const fs::path program = RunningProgramPath();
  ASSERT_TRUE(program.is_absolute()) << program;
  EXPECT_TRUE(fs::is_regular_file(program)) << program;
  EXPECT_EQ(program.stem(), "tesvo_app_test");

  const fs::path before = fs::current_path();
  const SettingsPath here = SettingsPathOfThisProgram();
  fs::current_path(fs::temp_directory_path());
  const SettingsPath elsewhere = SettingsPathOfThisProgram();
  fs::current_path(before);

  ASSERT_TRUE(here.ok()) << here.error;
  EXPECT_EQ(here.path, program.parent_path() / "tesvo.ini");
  EXPECT_EQ(elsewhere.path, here.path);
}

}  // namespace
