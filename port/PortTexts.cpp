#include "port/PortTexts.h"

const PortTexts& PortText() {
  return ForLanguage(kPortTextsJapanese, kPortTextsEnglish);
}
