/*
 * Checks how the language key in [option] and the system's own language combine into one choice,
 * and what applying that choice does to the current language. Each case writes a scratch tesvo.ini
 * and reads it through a new IniFile. The last test changes the current language, which is shared
 * by the process, and leaves it on Japanese.
 */
#include "app/LanguageSetting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/IniFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

TEST(LanguageSettingTest, TheOptionChoosesAndTheSystemFillsIn) {
  struct Case {
    const char* file;
    Language system;
    Language language;
  };
  // The first four rows pair the file's word with the opposite system language, so a reader that
  // ignored the file would fail. The last four expect the system's language back: an empty value,
  // an absent key, the key in the wrong section and an empty file.
  const Case cases[] = {
      {"[option]\nlanguage=en\n", Language::kJapanese, Language::kEnglish},
      {"[option]\nlanguage=ja\n", Language::kEnglish, Language::kJapanese},
      {"[OPTION]\nLanguage = EN\n", Language::kJapanese, Language::kEnglish},
      {"[option]\nlanguage=\"ja\"\n", Language::kEnglish, Language::kJapanese},
      {"[option]\nlanguage=\n", Language::kEnglish, Language::kEnglish},
      {"[option]\nwriteBlankWords=1\n", Language::kEnglish, Language::kEnglish},
      {"[setting]\nlanguage=en\n", Language::kJapanese, Language::kJapanese},
      {"", Language::kJapanese, Language::kJapanese},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    ScratchFolder::Write(folder / "tesvo.ini", c.file);
    const LanguageSetting setting = ReadLanguageSetting(IniFile(folder / "tesvo.ini"), c.system);
    EXPECT_EQ(setting.language, c.language) << c.file;
    EXPECT_FALSE(setting.problem) << c.file;
  }
}

TEST(LanguageSettingTest, AnotherWordIsAProblemInBothLanguages) {
  ScratchFolder folder;
  ScratchFolder::Write(folder / "tesvo.ini", "[option]\nlanguage=jp\n");
  const LanguageSetting setting =
      ReadLanguageSetting(IniFile(folder / "tesvo.ini"), Language::kEnglish);
  EXPECT_EQ(setting.language, Language::kEnglish) << "the system's until the start ends";
  ASSERT_TRUE(setting.problem);
  EXPECT_EQ(setting.problem->English(), "tesvo.ini [option] language=jp: expected ja | en");
  EXPECT_EQ(
      setting.problem->Japanese(),
      "tesvo.iniの設定が正しくありません\n[option] language=jp\nja、enのどれかを指定してください");
}

TEST(LanguageSettingTest, ApplyingMakesTheLanguageCurrentAndAProblemShowsInIt) {
  ScratchFolder folder;
  ScratchFolder::Write(folder / "tesvo.ini", "[option]\nlanguage=en\n");
  EXPECT_FALSE(ApplyLanguageSetting(IniFile(folder / "tesvo.ini")));
  EXPECT_EQ(CurrentLanguage(), Language::kEnglish);

  ScratchFolder::Write(folder / "tesvo.ini", "[option]\nlanguage=fr\n");
  const std::optional<SettingProblem> problem = ApplyLanguageSetting(IniFile(folder / "tesvo.ini"));
  ASSERT_TRUE(problem);
  // The refused word does not leave the English of the first call in place: the system's language
  // replaces it.
  EXPECT_EQ(CurrentLanguage(), SystemLanguage());
  // The text is chosen when Window() is called, so one problem object shows English here and
  // Japanese after the next switch.
  SetCurrentLanguage(Language::kEnglish);
  EXPECT_EQ(problem->Window(),
            "A setting in tesvo.ini is not valid\n[option] language=fr\nExpected: ja | en");
  SetCurrentLanguage(Language::kJapanese);
  EXPECT_EQ(problem->Window(), problem->Japanese());
}

}  // namespace
