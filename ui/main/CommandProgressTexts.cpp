#include "ui/main/CommandProgressTexts.h"

const CommandProgressTexts& CommandProgressText() {
  return ForLanguage(kCommandProgressTextsJapanese, kCommandProgressTextsEnglish);
}
