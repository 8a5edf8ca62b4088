#include "image/ConfigOptionTexts.h"

const ConfigOptionTexts kConfigOptionTextsJapanese = {
    .oscillator = "オシレータ",
    .watchdog = "ウォッチドック ",
    .dataProtect = "データプロテクト",
    .codeProtect = "コードプロテクト",
    .borVoltage = "BOR電圧",
    .disabled = "無効",
    .enabled = "有効",
    .on = "オン",
    .off = "オフ",
    .allEnabled = "全て有効",
    .half = "半分",
    .upTo = "{0}まで",
    .offInSleep = "スリープ中無効",
};
