#pragma once

#include "text/Text.h"

// The configuration-word editors' own texts; the options' labels and items are the core's
// (image/ConfigOptions*.cpp).
struct ConfigEditorTexts {
  Text title;
  Text setButton;
  // The labels of the live value: of the one word, or of each of two.
  Text binary;
  Text config1;
  Text config2;
  // The hexadecimal entry's refusal.
  Text rawEntryRefused;
};

extern const ConfigEditorTexts kConfigEditorTextsJapanese;
extern const ConfigEditorTexts kConfigEditorTextsEnglish;
// The current language's.
const ConfigEditorTexts& ConfigEditorText();
