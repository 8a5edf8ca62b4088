#pragma once

#include "text/Text.h"

// The warnings that explain a configuration word, one table per language.
struct ConfigExplainTexts {
  Text codeProtect;     // {0}: the choice that protects
  Text protectingBits;  // the choice where no item names it: {0} the bits, {1} the mask
  Text dataProtect;
  Text masterClearOffInternalOscillator;
  Text lowVoltage;
  Text watchdog;
  // {0}: the word's number, {1}: its address, {2}: the stray bits, {3}: the part's bits
  Text unimplementedBits;
};

extern const ConfigExplainTexts kConfigExplainTextsJapanese;
extern const ConfigExplainTexts kConfigExplainTextsEnglish;

// The table of the current language.
const ConfigExplainTexts& ConfigExplainText();
