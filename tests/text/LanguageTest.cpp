/*
 * Checks how a locale name, a setting name and the process environment each turn into a Language,
 * and how the current language is held. Most tests run a list of inputs against expected results.
 * The current language is shared by the whole process, so the test that changes it puts Japanese
 * back at its end. The environment test changes real process variables through a guard object that
 * restores them when it goes out of scope.
 */
#include "text/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(LanguageTest, LocaleNamesGiveTheirLanguageAndJapaneseOtherwise) {
  struct Case {
    const char* locale;
    Language language;
  };
  // What stands before "_", "." or "@" decides, in upper or lower case, and it must be the whole
  // of "en": "EN_us.utf8" is English, while "eng" and "e" fall to Japanese.
  const Case cases[] = {
      {"en_US.UTF-8", Language::kEnglish},
      {"en", Language::kEnglish},
      {"en_GB", Language::kEnglish},
      {"EN_us.utf8", Language::kEnglish},
      {"en@euro", Language::kEnglish},
      {"en.UTF-8", Language::kEnglish},
      {"ja_JP.UTF-8", Language::kJapanese},
      {"ja", Language::kJapanese},
      {"", Language::kJapanese},
      {"C", Language::kJapanese},
      {"POSIX", Language::kJapanese},
      {"C.UTF-8", Language::kJapanese},
      {"de_DE.UTF-8", Language::kJapanese},
      {"eng", Language::kJapanese},
      {"e", Language::kJapanese},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(LanguageTest, OnlyTheTwoSettingNamesParse) {
  EXPECT_EQ(ParseLanguage("ja"), Language::kJapanese);
  EXPECT_EQ(ParseLanguage("en"), Language::kEnglish);
  // Setting names are stricter than locale names: another case, a trailing space or a territory
  // gives nullopt, not a default language.
  for (const char* other : {"", "jp", "EN", "en ", "english", "ja_JP"}) {
    EXPECT_EQ(ParseLanguage(other), std::nullopt) << other;
  }
}

TEST(LanguageTest, TheCurrentLanguageIsJapaneseUntilSet) {
  EXPECT_EQ(CurrentLanguage(), Language::kJapanese);
  SetCurrentLanguage(Language::kEnglish);
  EXPECT_EQ(CurrentLanguage(), Language::kEnglish);
  SetCurrentLanguage(Language::kJapanese);
  EXPECT_EQ(CurrentLanguage(), Language::kJapanese);
}

#if !defined(_WIN32)
// Sets the locale variables for one test and puts back what the process had.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (int i = 0; i < 3; ++i) {
      // The value is copied, since a later setenv may invalidate the pointer; an unset variable
      // leaves its slot empty.
      if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
    }
  }
  ~LocaleEnvironment() {
    // An empty slot unsets its variable, so one that was absent before the test is absent again,
    // not set to "".
    for (int i = 0; i < 3; ++i) Set(kNames[i], saved_[i]);
  }
  void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> saved_[3];
};

TEST(LanguageTest, TheSystemLanguageIsTheFirstLocaleVariableSet) {
  struct Case {
    std::optional<std::string> all, messages, lang;
    Language language;
  };
  // LC_ALL goes before LC_MESSAGES and that before LANG. An empty value counts as not set, so in
  // the third row LC_MESSAGES decides and gives English.
  const Case cases[] = {
      {"en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::kEnglish},
      {"ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Language::kJapanese},
      {"", "en_US.UTF-8", "ja_JP.UTF-8", Language::kEnglish},
      {std::nullopt, std::nullopt, "en_GB.UTF-8", Language::kEnglish},
      {std::nullopt, "", "C", Language::kJapanese},
      {std::nullopt, std::nullopt, std::nullopt, Language::kJapanese},
  };
  LocaleEnvironment environment;
  for (const Case& c : cases) {
    // All three are written in each round, nullopt as an unset, so nothing of the row before can
    // decide this one.
    environment.Set("LC_ALL", c.all);
    environment.Set("LC_MESSAGES", c.messages);
    environment.Set("LANG", c.lang);
    EXPECT_EQ(SystemLanguage(), c.language)
        << c.all.value_or("-") << " " << c.messages.value_or("-") << " " << c.lang.value_or("-");
  }
}
#endif

}  // namespace
