#pragma once

#include <cstdlib>
#include <string>

// The language the tests run tesvo-cli in. Each run chooses it, so that no test depends on
// the language of the machine the tests run on: a run of the program through the locale of
// its environment, one in-process (where the environment is the test's own, and Windows
// asks the system instead) through its settings file.
enum class CliLanguage { kEnglish, kJapanese };

inline const char* LocaleOf(CliLanguage language) {
  return language == CliLanguage::kEnglish ? "en_US.UTF-8" : "ja_JP.UTF-8";
}

// The words that go before the program on a shell's command line to run it in `language`.
inline std::string CliLanguagePrefix(CliLanguage language) {
  return std::string("env -u LC_ALL -u LC_MESSAGES LANG=") + LocaleOf(language) + " ";
}

// The lines of a settings file without an [option] section that choose `language`.
inline std::string CliLanguageSetting(CliLanguage language) {
  return std::string("\n[option]\nlanguage=") + (language == CliLanguage::kEnglish ? "en" : "ja") +
         "\n";
}

#if !defined(_WIN32)
// The locale for a child of this process about to exec the program.
inline void UseCliLanguage(CliLanguage language) {
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", LocaleOf(language), 1);
}
#endif
