#include "app/LanguageSetting.h"

#include <string_view>

#include "app/ProgramSettings.h"

namespace {
constexpr std::string_view kLanguageNames[] = {"ja", "en"};
}  // namespace

LanguageSetting ReadLanguageSetting(const IniFile& ini, Language system) {
  SettingReader read(ini);
  const int chosen = read.Choice(kOptionSection, "language", kLanguageNames, -1);
  LanguageSetting setting{.language = system, .problem = read.Problem()};
  if (chosen >= 0) {
    setting.language = ParseLanguage(kLanguageNames[chosen]).value_or(system);
  }
  return setting;
}

std::optional<SettingProblem> ApplyLanguageSetting(const IniFile& ini) {
  const Language system = SystemLanguage();
  const LanguageSetting setting = ReadLanguageSetting(ini, system);
  SetCurrentLanguage(setting.language);
  return setting.problem;
}
