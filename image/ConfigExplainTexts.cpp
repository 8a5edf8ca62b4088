#include "image/ConfigExplainTexts.h"

const ConfigExplainTexts& ConfigExplainText() {
  return ForLanguage(kConfigExplainTextsJapanese, kConfigExplainTextsEnglish);
}
