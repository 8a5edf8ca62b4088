#include <cstdlib>

#include "text/Language.h"

Language SystemLanguage() {
  // The order the C library itself looks the message language up in.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
  }
  return LanguageOfLocale("");
}
