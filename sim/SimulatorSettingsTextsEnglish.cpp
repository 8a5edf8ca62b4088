#include "sim/SimulatorSettingsTexts.h"

const SimulatorSettingsTexts kSimulatorSettingsTextsEnglish = {
    .portHint = "LPT1-LPT3 or COM1-COM4",
};
