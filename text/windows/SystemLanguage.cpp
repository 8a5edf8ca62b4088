#include <windows.h>

#include "text/Language.h"

Language SystemLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH ? Language::kEnglish
                                                                   : Language::kJapanese;
}
