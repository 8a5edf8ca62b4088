#include "ui/dialogs/DialogTexts.h"

const DialogTexts kDialogTextsJapanese = {
    .portSettingTitle = "ポートの設定",
    .setButton = "設定",
    .portFailed = "失敗",
    .statusPlaceholder = "スタティック",
    .cancel = "キャンセル",
    .calibrationCaption = "ポートの調整",
    .portNotOpen = "ポートが初期化できていません！",
    .askCalibrate = "ポートを調整します。PICをプログラマからはずしてください",
    .calibrating = "ポートを調整しています...",
};
