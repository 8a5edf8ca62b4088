#include "image/ConfigOptionTexts.h"

const ConfigOptionTexts kConfigOptionTextsEnglish = {
    .oscillator = "Oscillator",
    .watchdog = "Watchdog",
    .dataProtect = "Data Protect",
    .codeProtect = "Code Protect",
    .borVoltage = "BOR Voltage",
    .disabled = "Disabled",
    .enabled = "Enabled",
    .on = "On",
    .off = "Off",
    .allEnabled = "All enabled",
    .half = "Half",
    .upTo = "Up to {0}",
    .offInSleep = "Off in sleep",
};
