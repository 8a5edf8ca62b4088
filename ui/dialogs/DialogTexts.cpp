#include "ui/dialogs/DialogTexts.h"

const DialogTexts& DialogText() {
  return ForLanguage(kDialogTextsJapanese, kDialogTextsEnglish);
}
