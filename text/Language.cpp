#include "text/Language.h"

#include <atomic>

namespace {
// Read by every thread that shows a text (the chip command's, a signal's), written once.
std::atomic<Language> current{Language::kJapanese};

constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}
}  // namespace

Language CurrentLanguage() {
  return current.load(std::memory_order_relaxed);
}

void SetCurrentLanguage(Language language) {
  current.store(language, std::memory_order_relaxed);
}

std::optional<Language> ParseLanguage(std::string_view name) {
  if (name == "ja") return Language::kJapanese;
  if (name == "en") return Language::kEnglish;
  return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]: only the language counts.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (language.size() == 2 && LowerAscii(language[0]) == 'e' && LowerAscii(language[1]) == 'n') {
    return Language::kEnglish;
  }
  return Language::kJapanese;
}
