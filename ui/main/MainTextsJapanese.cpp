#include "ui/main/MainTexts.h"

const MainTexts kMainTextsJapanese = {
    .outOfMemory = "メモリ不足エラーです。",
    .versionMenuItem = "Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)...",
    .helpFile = "Help.txt",
    .hexFilter = "Hexファイル(*.hex)|*.hex|すべてのファイル(*.*)|*.*||",
    .portNotOpen = "ポートが初期化できていません！",
    .askRead = "読み込みますがよろしいですか?",
    .askWrite = "書込みますがよろしいですか?",
    .askErase = "消去しますがよろしいですか",
    .askDropEdits = "編集内容は失われます。よろしいですか?",
    .protectingWord = "このコンフィグワードはチップをプロテクトします:",
    .askWriteProtectingWord =
        "プロテクトしたチップは消去するまで読み出しも照合もできません。書込みますか?",
    .askOtherPart =
        "\n選択したデバイスの方法で続けると、チップの内容や校正値を壊すおそれがあります。\n"
        "続けますか?",
    .askOsccal =
        "\n消去すると工場出荷時の校正値が失われます。チップのOSCCALの値(34xx、\n"
        "以前に読み込んだHEXファイルの最終番地の値)を入力してください",
    .osccalRefused = "3400-34FFまでの数字を入力してください",
    .putBackAndErase = "書き戻して消去",
    .eraseWithoutValue = "値なしで消去",
    .cancel = "キャンセル",
    .writingProgram = "書き込み中(プログラム)",
    .writingData = "書き込み中(データ)",
    .writingConfig = "書き込み中(コンフィグ)",
    .failed = "失敗",
    .sizeTooLarge = "サイズが大きすぎます。\nデバイス設定が間違っている可能性があります。",
    .cannotOpenFile = "ファイルを開けませんでした。",
    .viewUnreadable = "表示の内容を読み取れませんでした。\nこの領域は書き込まれていません。",
    .userSettingsMade =
        "プログラムのフォルダに書き込めないため、設定ファイルを\n{0}"
        "\nに作成しました。以後はこのファイルを使います。",
};
