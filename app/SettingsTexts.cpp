#include "app/SettingsTexts.h"

const SettingsTexts& SettingsText() {
  return ForLanguage(kSettingsTextsJapanese, kSettingsTextsEnglish);
}
