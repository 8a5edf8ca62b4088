#include "ui/main/MainWindowTexts.h"

const MainWindowTexts& MainWindowText() {
  return ForLanguage(kMainWindowTextsJapanese, kMainWindowTextsEnglish);
}
