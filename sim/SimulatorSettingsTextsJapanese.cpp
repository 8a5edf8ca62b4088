#include "sim/SimulatorSettingsTexts.h"

const SimulatorSettingsTexts kSimulatorSettingsTextsJapanese = {
    .portHint = "LPT1～LPT3、COM1～COM4のどれか",
};
