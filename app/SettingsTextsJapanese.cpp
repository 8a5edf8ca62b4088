#include "app/SettingsTexts.h"

const SettingsTexts kSettingsTextsJapanese = {
    .wrongValue = "tesvo.iniの設定が正しくありません\n[{0}] {1}={2}",
    .hint = "\n{0}を指定してください",
    .oneOf = "{0}のどれか",
    .choiceSeparator = "、",
    .wholeNumber = "{0}～{1}の整数",
    .rate = "0～1の数",
    .waitTime = "0～{0}のミリ秒（整数か小数第1位まで、例: 2.5）",
    .noDevices = "tesvo.iniファイルの初期化失敗！",
    .unreadable = "tesvo.iniファイルの初期化失敗！\n{0}\n{1}",
    .notRegularAs = "は{0}で、通常のファイルではありません。",
    .notRegular = "は通常のファイルではありません。",
    .folder = "フォルダ",
    .fifo = "名前付きパイプ(FIFO)",
    .socket = "ソケット",
    .device = "デバイス",
    .tooLarge = "は大きすぎます(読み込めるのは{0}バイトまでです)。",
    .readFailed = "を読み込めませんでした。\n({0})",
    .openFailed = "を開けませんでした。\n({0})",
};
