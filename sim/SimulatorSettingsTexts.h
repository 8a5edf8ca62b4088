#pragma once

#include "text/Text.h"

// What the simulator's own settings expect, one table per language.
struct SimulatorSettingsTexts {
  Text portHint;  // after "expected " in tesvo-cli's English
};

extern const SimulatorSettingsTexts kSimulatorSettingsTextsJapanese;
extern const SimulatorSettingsTexts kSimulatorSettingsTextsEnglish;
