#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class IniFile;

// A value of tesvo.ini that could not be used, with what was expected in its place, in the
// words of both front ends: tesvo-cli reports it in English, the window in Japanese.
struct SettingProblem {
  std::string section = {};
  std::string key = {};
  std::string value = {};
  std::string expected = {};          // English, as it follows "expected "
  std::string expectedJapanese = {};  // empty where no short Japanese hint exists

  // tesvo-cli's line: "tesvo.ini [simulator] noiseRate=1.5: expected a number from 0 to 1"
  std::string English() const;
  // "tesvo.iniの設定が正しくありません", the line "[simulator] noiseRate=1.5" and, where there
  // is one, the hint "0～1の数を指定してください".
  std::string Japanese() const;
  // The window's message in the language of the texts: Japanese() or its English.
  std::string Window() const;
};

// The hints of a value that is one of `choices`, in English ("ja | en") and Japanese.
std::string ChoicesExpected(std::span<const std::string_view> choices);
std::string ChoicesExpectedJapanese(std::span<const std::string_view> choices);

// Reads checked values of the settings file, keeping the first value it cannot use, so that
// nothing is guessed for a value that was written wrongly. Missing or empty values give their
// fallback.
class SettingReader {
 public:
  explicit SettingReader(const IniFile& ini) : ini_(ini) {}

  const IniFile& Ini() const { return ini_; }
  bool Ok() const { return !problem_; }
  const std::optional<SettingProblem>& Problem() const { return problem_; }

  std::string Text(std::string_view section, std::string_view key,
                   std::string_view fallback = "") const;
  // One of `choices` (compared without case), as its index.
  int Choice(std::string_view section, std::string_view key,
             std::span<const std::string_view> choices, int fallback);
  // A whole number from `least` to `most`.
  int64_t Count(std::string_view section, std::string_view key, int64_t fallback, int64_t least,
                int64_t most);
  // 0/1, false/true, no/yes, off/on.
  bool Flag(std::string_view section, std::string_view key, bool fallback);
  // A number from 0 to 1; 0 when missing.
  double Rate(std::string_view section, std::string_view key);

  // Keeps `problem` unless an earlier one is kept already.
  void Fail(SettingProblem problem);

 private:
  const IniFile& ini_;
  std::optional<SettingProblem> problem_;
};
