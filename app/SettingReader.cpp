#include "app/SettingReader.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "app/IniFile.h"
#include "app/SettingsTexts.h"
#include "image/NameMatch.h"
#include "text/Language.h"

namespace {

std::string Joined(std::span<const std::string_view> choices, std::string_view separator) {
  std::string joined;
  for (std::string_view choice : choices) {
    if (!joined.empty()) joined += separator;
    joined += choice;
  }
  return joined;
}

std::string ChoicesIn(const SettingsTexts& texts, std::span<const std::string_view> choices) {
  return Fill(texts.oneOf, {Joined(choices, texts.choiceSeparator)});
}

std::string WindowText(const SettingProblem& problem, const SettingsTexts& texts,
                       const std::string& hint) {
  std::string text = Fill(texts.wrongValue, {problem.section, problem.key, problem.value});
  if (!hint.empty()) text += Fill(texts.hint, {hint});
  return text;
}

}  // namespace

std::string ChoicesExpected(std::span<const std::string_view> choices) {
  return ChoicesIn(kSettingsTextsEnglish, choices);
}

std::string ChoicesExpectedJapanese(std::span<const std::string_view> choices) {
  return ChoicesIn(kSettingsTextsJapanese, choices);
}

std::string SettingProblem::English() const {
  return "tesvo.ini [" + section + "] " + key + "=" + value + ": expected " + expected;
}

std::string SettingProblem::Japanese() const {
  return WindowText(*this, kSettingsTextsJapanese, expectedJapanese);
}

std::string SettingProblem::Window() const {
  if (CurrentLanguage() == Language::kEnglish) {
    return WindowText(*this, kSettingsTextsEnglish, expected);
  }
  return Japanese();
}

std::string SettingReader::Text(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return ini_.GetString(section, key, fallback);
}

int SettingReader::Choice(std::string_view section, std::string_view key,
                          std::span<const std::string_view> choices, int fallback) {
  const std::string value = LowerAscii(Text(section, key));
  if (value.empty()) return fallback;
  const auto found = std::find(choices.begin(), choices.end(), value);
  if (found != choices.end()) return static_cast<int>(found - choices.begin());
  Fail({.section = std::string(section),
        .key = std::string(key),
        .value = value,
        .expected = ChoicesExpected(choices),
        .expectedJapanese = ChoicesExpectedJapanese(choices)});
  return fallback;
}

int64_t SettingReader::Count(std::string_view section, std::string_view key, int64_t fallback,
                             int64_t least, int64_t most) {
  const std::string value = Text(section, key);
  if (value.empty()) return fallback;
  int64_t number = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (ec != std::errc() || end != value.data() + value.size() || number < least || number > most) {
    const std::string from = std::to_string(least);
    const std::string to = std::to_string(most);
    Fail({.section = std::string(section),
          .key = std::string(key),
          .value = value,
          .expected = Fill(kSettingsTextsEnglish.wholeNumber, {from, to}),
          .expectedJapanese = Fill(kSettingsTextsJapanese.wholeNumber, {from, to})});
    return fallback;
  }
  return number;
}

bool SettingReader::Flag(std::string_view section, std::string_view key, bool fallback) {
  static constexpr std::string_view kFlags[] = {"0",  "1",   "false", "true",
                                                "no", "yes", "off",   "on"};
  return Choice(section, key, kFlags, fallback ? 1 : 0) % 2 == 1;
}

double SettingReader::Rate(std::string_view section, std::string_view key) {
  const std::string value = Text(section, key);
  if (value.empty()) return 0.0;
  char* end = nullptr;
  const double rate = std::strtod(value.c_str(), &end);
  if (end != value.c_str() + value.size() || !(rate >= 0.0 && rate <= 1.0)) {
    Fail({.section = std::string(section),
          .key = std::string(key),
          .value = value,
          .expected = std::string(kSettingsTextsEnglish.rate),
          .expectedJapanese = std::string(kSettingsTextsJapanese.rate)});
    return 0.0;
  }
  return rate;
}

void SettingReader::Fail(SettingProblem problem) {
  if (!problem_) problem_ = std::move(problem);
}
