/*
 * Supplies the Japanese wording of the messages, with the same fields and the same numbered parts
 * in each entry as the English table. The numbers keep their meaning while the sentence order
 * changes, so callers pass the parts identically for both languages. osccalReadsOther shows it:
 * with 0x3FFF read and 0x3480 written, {1} comes first and the text becomes "0x3480
 * を書き込んだ後のOSCCALは 0x3FFF です". Renumbering the parts to follow the Japanese order would swap the
 * two values without any error from the compiler. The usage entries are output only here, since
 * the matching is done on the English ones.
 */
#include "cli/CliTexts.h"

// The joining words belong to the outer entry, not to the fragments: inputRefused adds は after
// 標準入力 and 。 after the reason, so a fragment that brought its own would double them.
// usageNotExpectedOne and usageNotExpected are equal because Japanese does not mark the plural
// here, yet both are needed, as each answers a different English pattern. usageOther puts a
// Japanese lead-in before the parser's message, where the English entry passes it on bare. In
// configNoOptions the two leading spaces are part of the text and indent the line. With 3 and 10,
// progressEstimate reads "3 s(目安 ~10 s)".
extern const CliTexts kCliTextsJapanese = {
    .unknownCommandNearest = "コマンド '{0}' はありません。'{1}' のことですか?",
    .unknownCommandListed =
        "コマンド '{0}' はありません。コマンドの一覧は tesvo-cli --help で見られます",
    .usageNoCommand = "コマンドを指定してください",
    .usageRequired = "{0} を指定してください",
    .usageNotExpectedOne = "余分な引数があります: {0}",
    .usageNotExpected = "余分な引数があります: {0}",
    .usageValueMissing = "{0} に値({2})を {1} 個指定してください",
    .usageNotAllowed = "{0}: {1} は {2} のどれでもありません",
    .usageNotConverted = "{0} の値 {1} を読み取れません",
    .usageOther = "コマンドラインが正しくありません: {0}",
    .usageSeeHelp = "使い方は --help で見られます。",

    .noDeviceRows =
        "{0}: デバイスの行がありません(ファイルがないか読めないか、[device0]にdevNameがありません)",
    .noSuchDevice =
        "デバイス \"{0}\" は {1} にありません。名前の一覧は \"tesvo-cli devices\" で見られます",

    .standardInput = "標準入力",
    .inputTooLarge = "{0} バイトを超えています",
    .inputUnreadable = "読めませんでした",
    .inputRefused = "{0}は{1}。何も読み込んでいません",
    .stopLine = "{0}: {1} 行目",
    .stopLineColumn = "{0}: {1} 行目 {2} 桁目",
    .nothingLoaded = "{0}。何も読み込んでいません",
    .wordsDropped = "{0}。{1} の範囲外のワードは捨てました(デバイスは合っていますか?)",
    .warning = "警告: {0}",
    .outputUnwritable = "標準出力に書き込めませんでした。{0}",
    .fileUnwritable = "{0}: {1}。{2}",
    .nothingSaved = "何も保存していません",
    .fileAsItWas = "ファイルは元のままです",

    .noIdReadsTheSame = "IDのないデバイス(16F84)も同じように読めます。--device で指定してください",
    .devidMatchesNoRow = "{0} に合うデバイスの行がありません",
    .devidNameIt = "{0} に合うデバイスの行がありません。--device で指定してください",
    .portNotOpened = "{0} を開けませんでした",
    .portDoctorAdvice = "{0}。何が妨げているかは tesvo-cli doctor --port {1} で調べられます",
    .forcedWithoutCalibration = "--force: チップが返さなかった校正値なしで消去します",
    .calibrationAdvice =
        "チップのOSCCALを --osccal 0x34xx で指定するか(以前にこのチップから読み込んだHEXファイルの"
        "最後のプログラムワードにあります)、--force で校正値なしで消去してください",
    .wrongPartAdvice =
        "何もしていません。--device(または auto)でチップの行を選ぶか、--force でこのチップのまま"
        "実行してください",
    .givenOsccalNotRetlw = "--osccal {0} はRETLW(0x3400～0x34FF)ではありません",
    .osccalNotRetlw = "{0} はRETLW(0x3400～0x34FF)ではありません",
    .readToOutputWithJson =
        "read - はHEXファイルを標準出力に出しますが、--json もそこにレポートを出します。"
        "ファイル名を指定するか、--json を外してください",
    .noOsccalWord = "{0} にはOSCCALのワードがありません",
    .osccalWritten = "OSCCAL {0} を書き込みました",
    .osccalAlreadyThere =
        "チップのOSCCALは {0} です。書き込むのは失われた(空の)OSCCALだけなので、何も変えていません"
        "(--force ではバンドギャップを残してチップ全体を消去し、書き込みます)",
    .osccalReadsOther = "{1} を書き込んだ後のOSCCALは {0} です",
    .stoppedAt = "{0} で止まりました({1}): {2} は終わっていません。VPPとVDDはオフです",
    .stoppedBySignal = "{0} で止まりました。VPPとVDDはオフです",
    .endedByError = "{0} はエラーで終わりました: {1}。VPPとVDDはオフです",
    .otherSignal = "シグナル {0}",

    .portRefused = "--port {0}: portBackend={1} で使えるのは {2} です",
    .portRefusedByOption = "--port {0}: --backend {1} で使えるのは {2} です",
    .orDeviceFile = "、または /dev/ttyUSB0 などのデバイスファイル",
    .portFileUnknown =
        "--port {0}: 名前からはパラレルポート(/dev/parportN)ともシリアルポート(/dev/tty…)とも"
        "わかりません。tesvo.ini の [ports] でポートに割り当ててください(例: COM1={0})",

    .backendUnknown = "--backend {0}: この版にはそのポートの方式はありません({1} があります)",
    .portArgument = "--port {0}",
    .portOfSettings = "tesvo.ini の port={0}",
    .adapterOfBackend = "{0} は {1} 方式のアダプタです",
    .adapterNotDriven =
        "{0}。--backend {2} では使えません。--backend を省くか {1} を指定してください",
    .simulatorOnly = "{0}: --sim と --sim-file はシミュレータで動きます",

    .configHeading = "{0} のコンフィグレーション",
    .configWord = "ワード {0} ({1}): {2}",
    .configNoOptions = "  (devType {0} には設定項目の一覧がないため、ワードを数値で入力します)",
    .configFileOrWord =
        "config にはHEXファイルか "
        "--word(コンフィグワードごとに1回)のどちらか一方を指定してください",
    .configWordNotHex = "--word {0}: 16進のワード(0～FFFF)ではありません",
    .configProtectQuestion = "チップをプロテクトするコンフィグワードを書き込みますか? [y/N] ",
    .configNotWritten = "何も書き込んでいません",
    .configNotWrittenNoTerminal =
        "何も書き込んでいません: このワードはチップをプロテクトします。入力が端末でないときは "
        "--yes で確認してください",

    .doctorOk = "正常",
    .doctorNote = "注意",
    .doctorWarning = "警告",
    .doctorProblem = "問題",
    .doctorSettings = "設定ファイル: {0}",
    .doctorVerdict = "結論: {0}",
    .doctorProbeSkipped = "ポートが使えないため、信号線のテストはしていません",
    .doctorProbeFailed = "信号線のテスト: {0}",

    .dumpProgram = "プログラムエリア",
    .dumpData = "データエリア",
    .dumpUserId = "ユーザーID",
    .dumpConfig = "コンフィグワード",

    .progressErase = "消去",
    .progressProgram = "プログラム",
    .progressData = "データ",
    .progressConfig = "コンフィグ",
    .passRead = "読み込み",
    .passWrite = "書き込み",
    .passReadBack = "読み戻し",
    .passVerify = "べりファイ",
    .progressEstimate = "{0} s(目安 ~{1} s)",
};
