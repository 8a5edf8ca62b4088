#include "ui/config/ConfigEditorTexts.h"

const ConfigEditorTexts kConfigEditorTextsJapanese = {
    .title = "コンフィグ設定",
    .setButton = "設定",
    .binary = "バイナリ:",
    .config1 = "コンフィグ1:",
    .config2 = "コンフィグ2:",
    .rawEntryRefused = "0000-3FFFまでの数字を入力してください",
};
