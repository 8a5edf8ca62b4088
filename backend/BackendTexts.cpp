#include "backend/BackendTexts.h"

const BackendTexts& BackendText() {
  return ForLanguage(kBackendTextsJapanese, kBackendTextsEnglish);
}
