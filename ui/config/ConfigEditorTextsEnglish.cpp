#include "ui/config/ConfigEditorTexts.h"

const ConfigEditorTexts kConfigEditorTextsEnglish = {
    .title = "Configuration",
    .setButton = "Set",
    .binary = "Value:",
    .config1 = "Config1:",
    .config2 = "Config2:",
    .rawEntryRefused = "Enter a number from 0000 to 3FFF",
};
