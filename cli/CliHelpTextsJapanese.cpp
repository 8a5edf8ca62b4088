/*
 * Supplies the Japanese wording of --help, field for field the counterpart of the English table,
 * and reaches the help by the same route through CliHelpText(). Words the user types or meets in
 * the program's output stay in Latin letters inside the sentences, such as program, data and
 * config for --only, or shipped and user (edited) for the row origins. A word the user is meant to
 * replace is translated instead, so ftdi:SERIAL becomes ftdi:シリアル番号. Exit codes, defaults and
 * example values repeat those of the English table, and nothing in the code compares the two, so
 * they must be edited together.
 */
#include "cli/CliHelpTexts.h"

// Some fields hold equal words here but differ in English: labelOptionsBadge and groupOptions are
// both オプション, against OPTIONS and Options, so they cannot be merged into one field. A literal may
// break inside a word, because the pieces are joined with nothing between them: "読み戻せ" and "ない領域"
// give 読み戻せない領域. Where a number or Latin word is set off by a space, that space has to stay in one
// of the pieces, as in "8 " before チップが. The characters are outside ASCII, so the compiler must
// read the file in the encoding it is saved in, or the help comes out garbled.
extern const CliHelpTexts kCliHelpTextsJapanese = {
    .labelUsage = "使い方",
    .labelOptionsBadge = "オプション",
    .labelCommandBadge = "コマンド",
    .labelRequired = "必須",
    .groupOptions = "オプション",
    .groupCommands = "コマンド",
    .groupPositionals = "引数",

    .program = "tesvo-cli: Tesvo のデバイス一覧、HEXファイル、チップのコマンド",
    .helpFlag = "このヘルプを表示して終わります",
    .versionFlag = "バージョンを表示して終わります",
    .quiet = "結果だけを表示します(進み具合は表示しません)",
    .iniLinux =
        "設定ファイル(既定: tesvo-cli と同じフォルダの tesvo.ini。そのフォルダに書き込めないときや"
        "インストールされたプログラムでは、/usr/share/tesvo にある配布時のファイルから作る"
        "ユーザーのコピー $XDG_CONFIG_HOME/tesvo または ~/.config/tesvo)",
    .iniWindows = "設定ファイル(既定: tesvo-cli と同じフォルダの tesvo.ini)",
    .json = "結果を1つのJSONオブジェクトとして標準出力に出します(項目: README)",
    .exitStatus =
        "終了コード: 0 成功、1 HEXファイルは読み込んだがデバイスの範囲外のワードがあった、"
        "2 ファイルを読み込めなかった、または書き込めなかった、3 ポートを使えなかった、"
        "4 デバイスIDに合うデバイスの行がない、5 書き込んだとおり、またはファイルのとおりに読み戻せ"
        "ない領域があった、6 デバイスIDに答えるチップがない、または途中で応答しなくなった、"
        "7 readの2回の読み込みが一致しなかった、8 "
        "チップがコードプロテクトされている(readはプロテクト"
        "された領域を0で保存し、write と verify は何も比べていない)、9 "
        "チップをプロテクトするコンフィグ"
        "ワードの書き込みが確認されず(--yes)、何も書き込んでいない、10 デバイスの行がMCLRに8～9Vを"
        "要する部品を指している、11 チップが --device と別の部品で、何もしていない(--force "
        "で続行)、"
        "12 消去するとチップが返さなかった校正値が失われるため、何も消去していない(--osccal で値を"
        "与えるか、--force で校正値なしで消去)、64 使い方の誤り、70 "
        "思わぬエラーでチップのコマンドが"
        "終わった、129, 130, 143 SIGHUP, SIGINT, SIGTERM でチップのコマンドが止まった(信号線は"
        "安全な状態)。",
    .languageLinux =
        "表示の言語: 設定ファイルの [option] language=ja または en のとおり。指定がなければロケール"
        "(LC_ALL, LC_MESSAGES, LANG)に従い、そのどちらでもなければ日本語です。",
    .languageWindows =
        "表示の言語: 設定ファイルの [option] language=ja または en のとおり。指定がなければ "
        "Windows "
        "の表示言語に従い、そのどちらでもなければ日本語です。",

    .devices =
        "設定ファイルのデバイスの行を一覧にします: 番号、devName、devid、プログラムのワード数、"
        "データのバイト数、devType(書き込みの方式)。配布時のファイルのユーザーのコピーでは、各行の"
        "出どころ(shipped, user (edited), user (added))も表示します",
    .dump =
        "HEXファイルをデバイスの空のイメージに読み込み、プログラム、データ、ユーザーIDの表示と"
        "コンフィグワードをウィンドウと同じ形で表示します",
    .dumpFile = "読み込むIntel HEXファイル",
    .convert =
        "HEXファイルをデバイスの空のイメージに読み込み、ウィンドウと同じ形で保存します(デバイスの全"
        "領域、大文字の16進、CR LF)",
    .convertIn = "読み込むIntel HEXファイル",
    .convertOut = "書き込むIntel HEXファイル(全体を置き換えます)",
    .deviceNamed = "tesvo.ini のデバイス名(例: 16F877A)",

    .id = "チップのデバイスIDを読み、合うデバイスの行を表示します",
    .write =
        "チップを消去し、プログラム、データ、コンフィグを書き込んで、それぞれべりファイします"
        "(--only ではその領域だけを消去せずに書き込みます)",
    .writeFile = "書き込むIntel HEXファイル",
    .verify = "チップのプログラム、データ、コンフィグをHEXファイルと比べます",
    .verifyFile = "比べるIntel HEXファイル",
    .read = "チップを空のイメージに読み込み、HEXファイルとして保存します",
    .readFile = "作るIntel HEXファイル",
    .erase = "チップ全体を消去します",
    .osccal =
        "以前の消去でOSCCALが失われた 12F629/675 または 16F630/676 に、指定したOSCCALの値"
        "(RETLW、0x34xx、失われる前にreadで保存したもの)を書き込みます",
    .osccalValue = "OSCCALのワード(例: 0x3480)",
    .port =
        "LPT1～LPT3 または COM1～COM4、portBackend=device では /dev/ttyUSB0 "
        "などのデバイスファイル、"
        "FTDIのアダプタは ftdi:0(番号)、ftdi:シリアル番号、ftdi:VID:PID、GPIOのラインは "
        "gpio:gpiochip0 で、portBackend にかかわらず ftdi または gpio の方式を使います"
        "(既定: tesvo.ini のポート)",
    .backend =
        "この実行で tesvo.ini の portBackend の代わりに使うポートの方式: direct、device、ftdi、"
        "gpio、simulator(この版にあるもの)。アダプタの --port にはその方式が要ります",
    .deviceOrAuto = "tesvo.ini のデバイス名、または自動で検出する auto(既定: auto)",
    .sim = "この部品(例: 16F877A)のシミュレータのチップをポートにつなぎます",
    .simFile = "シミュレータのチップのメモリを実行の間このファイルに保ちます",
    .force =
        "デバイスIDが --device と別の部品のチップでも続けます。チップが返さなかった校正値なしで"
        "消去します(write, erase)。チップを消去して、あるOSCCALのワードに上書きします(osccal)",
    .givenOsccal =
        "チップのOSCCALが読めないとき、消去の後に書き戻すOSCCAL(12F629のファミリー。RETLW、"
        "例: 0x3480)",
    .only = "1つの領域だけを書き込みます: program, data, config",
    .yes = "チップをプロテクトするコンフィグワードを確認せずに書き込みます",

    .doctor =
        "このマシンとプログラマの間で妨げになるものを調べます: ポートのデバイスファイルと "
        "tesvo.ini "
        "が割り当てているもの、ppdev、アクセス権、ポートを使っているプログラム、USBシリアル"
        "アダプタ、directバックエンドのポートの許可(Windows: iogate、管理者)",
    .probe =
        "プログラマをポートにつなぎ、ソケットにチップを入れない状態で: データ線を切り替えて読み"
        "戻し、どの信号線がおかしいかを調べます",

    .config =
        "HEXファイルまたは --word のコンフィグワードを、コンフィグの設定画面と同じくファミリーの"
        "設定項目で、gputilsの名前と警告とともに説明します",
    .configFile = "コンフィグを説明するIntel HEXファイル",
    .word = "16進のコンフィグワード(例: 3F72)。2ワードの部品の2つ目のワードには2回指定します",
    .deviceSelected = "tesvo.ini のデバイス名(既定: tesvo.ini で選ばれているデバイス)",
    .gpasm = "代わりにワードをgputilsの名前の __CONFIG 行として表示します",
};
