// The messages about tesvo.ini itself in each language.
#include "app/SettingsTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/IniFile.h"
#include "app/UnreadableSettings.h"
#include "file/Utf8Path.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextTables.h"

namespace {

TEST(SettingsTextsTest, EveryTextHasItsEnglish) {
  ExpectTablesMatch(kSettingsTextsJapanese, kSettingsTextsEnglish);
}

TEST(SettingsTextsTest, AnUnreadableFileIsNamedInTheWindowsLanguageAndTesvoCliKeepsItsLine) {
  ScratchFolder folder;
  const std::filesystem::path ini = folder / "tesvo.ini";
  // A folder in the file's place makes reading fail for every user, root included, which
  // permission bits would not do.
  std::filesystem::create_directory(ini);
  const std::string path = Utf8OfPath(ini);

  // Runs before this test sets a language, so it expects Japanese to be current.
  std::optional<UnreadableSettings> unreadable = FindUnreadableSettings(IniFile(ini));
  ASSERT_TRUE(unreadable);
  EXPECT_EQ(unreadable->window, "tesvo.iniファイルの初期化失敗！\n" + path +
                                    "\nはフォルダで、通常のファイルではありません。");
  const std::string english = unreadable->english;

  SetCurrentLanguage(Language::kEnglish);
  unreadable = FindUnreadableSettings(IniFile(ini));
  // Goes back to Japanese before the checks, so that a failed ASSERT, which leaves the test at
  // once, cannot leave English set for later tests.
  SetCurrentLanguage(Language::kJapanese);
  ASSERT_TRUE(unreadable);
  EXPECT_EQ(unreadable->window,
            "tesvo.ini could not be loaded!\n" + path + " is a folder, not a regular file.");
  // The english text must not follow the window's language: it is the same under both settings.
  EXPECT_EQ(unreadable->english, english);
  EXPECT_TRUE(english.ends_with("; no setting can be read")) << english;
}

}  // namespace
