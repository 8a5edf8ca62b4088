#pragma once

#include <optional>

#include "app/SettingReader.h"
#include "text/Language.h"

class IniFile;

// The language of the texts as tesvo.ini chooses it: [option] language=ja or en, letter case
// aside. Without the key (or with an empty value) the system's language counts.
struct LanguageSetting {
  Language language = Language::kJapanese;
  // A value that names no language: the start ends on it, as on every other value written
  // wrongly, so that nothing is shown or saved in a language the user did not ask for.
  std::optional<SettingProblem> problem;
};

LanguageSetting ReadLanguageSetting(const IniFile& ini, Language system);

// Reads the setting and makes its language the current one; the system's stays current on a
// problem, which is returned for the caller to report in it.
std::optional<SettingProblem> ApplyLanguageSetting(const IniFile& ini);
