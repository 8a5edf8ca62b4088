#include "ui/config/ConfigEditorTexts.h"

const ConfigEditorTexts& ConfigEditorText() {
  return ForLanguage(kConfigEditorTextsJapanese, kConfigEditorTextsEnglish);
}
