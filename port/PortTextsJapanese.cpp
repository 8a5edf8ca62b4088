#include "port/PortTexts.h"

const PortTexts kPortTextsJapanese = {
    .portFailed = "{0}ポートを初期化できませんでした",
    .driverFailed = "iogate.sysのインストールに失敗しました",
    .needsRawio =
        "\nポートへの直接アクセスにはCAP_SYS_RAWIO権限が必要です。"
        "通常はデバイス経由のアクセス(グループlp, dialout)を使ってください。",
    .noDirectAccess = "\nこのシステムではポートへの直接アクセスができません({0})。",
};
