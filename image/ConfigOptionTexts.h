#pragma once

#include "text/Text.h"

// The words of the configuration options that are not the datasheets' own English names:
// the editors' labels and the items' choices. One table per language; an item adds its bits
// in parentheses, "無効(0)".
struct ConfigOptionTexts {
  Text oscillator;
  Text watchdog;
  Text dataProtect;
  Text codeProtect;
  Text borVoltage;
  Text disabled;
  Text enabled;
  Text on;   // code and data protection
  Text off;  // code and data protection
  Text allEnabled;
  Text half;
  Text upTo;  // {0}: the last address, "FF"
  Text offInSleep;
};

extern const ConfigOptionTexts kConfigOptionTextsJapanese;
extern const ConfigOptionTexts kConfigOptionTextsEnglish;

// The table of the current language.
const ConfigOptionTexts& ConfigOptionText();
