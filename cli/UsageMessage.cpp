#include "cli/UsageMessage.h"

#include <iterator>

#include "cli/CliTexts.h"
#include "text/Language.h"

namespace {

// The shapes in the order they are tried: the exact ones before those that would take them.
constexpr Text CliTexts::*kUsageShapes[] = {
    &CliTexts::usageNoCommand,    &CliTexts::usageNotExpectedOne, &CliTexts::usageNotExpected,
    &CliTexts::usageValueMissing, &CliTexts::usageNotAllowed,     &CliTexts::usageNotConverted,
    &CliTexts::usageRequired,
};

// The number of the placeholder `{n}` at `at`, or -1 where none starts there.
int PlaceholderAt(std::string_view pattern, size_t at, size_t* length) {
  if (pattern[at] != '{') return -1;
  size_t end = at + 1;
  int number = 0;
  while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9') {
    number = number * 10 + (pattern[end] - '0');
    ++end;
  }
  if (end == at + 1 || end >= pattern.size() || pattern[end] != '}') return -1;
  *length = end + 1 - at;
  return number;
}

}  // namespace

std::optional<std::vector<std::string>> PartsByPattern(std::string_view pattern,
                                                       std::string_view text) {
  // The pattern as its words between the placeholders: words[0] {numbers[0]} words[1] ...
  std::vector<std::string_view> words;
  std::vector<int> numbers;
  size_t start = 0;
  for (size_t at = 0; at < pattern.size(); ++at) {
    size_t length = 0;
    const int number = PlaceholderAt(pattern, at, &length);
    if (number < 0) continue;
    words.push_back(pattern.substr(start, at - start));
    numbers.push_back(number);
    at += length - 1;
    start = at + 1;
  }
  words.push_back(pattern.substr(start));

  if (!text.starts_with(words.front())) return std::nullopt;
  size_t position = words.front().size();
  std::vector<std::string> parts;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const std::string_view next = words[i + 1];
    const bool last = i + 1 == numbers.size();
    // A part runs to the next words of the pattern; the last one to the words that end it.
    size_t end = last ? text.size() - next.size() : text.find(next, position);
    if (last && (text.size() < position + next.size() || !text.ends_with(next)))
      return std::nullopt;
    if (end == std::string_view::npos || end <= position) return std::nullopt;
    const auto n = static_cast<size_t>(numbers[i]);
    if (parts.size() <= n) parts.resize(n + 1);
    parts[n] = std::string(text.substr(position, end - position));
    position = end + next.size();
  }
  if (numbers.empty() && text != pattern) return std::nullopt;
  return parts;
}

std::string UsageMessage(std::string_view parserMessage) {
  const CliTexts& shown = CliText();
  for (const Text CliTexts::*shape : kUsageShapes) {
    const std::optional<std::vector<std::string>> parts =
        PartsByPattern((kCliTextsEnglish.*shape).view(), parserMessage);
    if (!parts) continue;
    std::vector<std::string> three = *parts;
    three.resize(3);
    return Fill((shown.*shape).view(), {three[0], three[1], three[2]});
  }
  return Fill(shown.usageOther.view(), {parserMessage});
}
