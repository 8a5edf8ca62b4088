#include "image/ConfigOptionTexts.h"

const ConfigOptionTexts& ConfigOptionText() {
  return ForLanguage(kConfigOptionTextsJapanese, kConfigOptionTextsEnglish);
}
