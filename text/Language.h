#pragma once

#include <optional>
#include <string_view>

// The language every shown text is in. Japanese is the program's own and the default.
enum class Language { kJapanese, kEnglish };

// The language of the texts shown from now on. Set once at start-up, before the first text.
Language CurrentLanguage();
void SetCurrentLanguage(Language language);

// "ja" or "en", as tesvo.ini names the languages; nothing for any other word.
std::optional<Language> ParseLanguage(std::string_view name);

// The language of a locale name such as "en_US.UTF-8" or "ja_JP.UTF-8": English for English,
// Japanese for Japanese and for anything unknown, "", "C" and "POSIX" among them.
Language LanguageOfLocale(std::string_view locale);

// The user's language as the system gives it: on Linux the first non-empty of LC_ALL,
// LC_MESSAGES and LANG, on Windows the user's UI language.
Language SystemLanguage();
