#include "ui/main/MainTexts.h"

const MainTexts& MainText() {
  return ForLanguage(kMainTextsJapanese, kMainTextsEnglish);
}

std::string main_texts::UserSettingsMade(const std::filesystem::path& copy) {
  return Fill(MainText().userSettingsMade, {copy.string()});
}
