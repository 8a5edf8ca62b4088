#include "ui/main/MainWindowTexts.h"

const MainWindowTexts kMainWindowTextsJapanese = {
    .hexOpen = "HEX 開く",
    .hexSave = "HEX 保存",
    .read = "リード",
    .write = "ライト",
    .verify = "verify",
    .progWrite = "Prog書き込み",
    .dataWrite = "Data書き込み",
    .confWrite = "Conf書き込み",
    .erase = "消去",
    .adjust = "調整",
    .help = "HELP",
    .portSetting = "設定",
    .autoDetect = "自動",
    .configSetting = "設定",
    .portFrame = "ポート",
    .deviceFrame = "デバイス設定",
    .configFrame = "コンフィグワード",
    .programFrame = "プログラムエリア",
    .dataFrame = "データエリア",
    .userIdFrame = "ユーザーID",
    .hexOpenTip = "Hexファイルを読み込みます",
    .hexSaveTip = "Hexファイルを保存します",
    .readTip = "PICのすべての領域を読み込みます",
    .writeTip = "PICにすべての領域を書き込みます",
    .verifyTip = "PICの内容をべりファイします",
    .progWriteTip = "PICにプログラム領域のみ書き込みます",
    .dataWriteTip = "PICにデータ領域のみ書き込みます",
    .confWriteTip = "PICにコンフィグ領域のみ書き込みます",
    .eraseTip = "PICのすべての領域を消去します",
    .adjustTip = "プログラマの書込みが不安定な場合使用します",
    .versionTitle = "Tesvoのﾊﾞｰｼﾞｮﾝ情報",
    .versionAbout =
        "PIC16 フラッシュマイコンを ICSP で読み書きするプログラマです。\n"
        "使用・配布の条件は添付の README に従います。\n"
        "不具合の報告先は Help.txt の「困ったときは」にあります。",
};
