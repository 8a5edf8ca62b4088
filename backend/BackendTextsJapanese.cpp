#include "backend/BackendTexts.h"

const BackendTexts kBackendTextsJapanese = {
    .simulatorMark = "[シミュレータ]",
    .noBackend = "ポートの方式「{0}」はこの版にはありません",
    .needsX86 = "直接ポートアクセス(portBackend=direct)にはx86プロセッサが必要です",
    .noSimChip = "シミュレータのチップが決まっていません\n[simulator] partに型番を書いてください",
    .unknownSimChip = "シミュレータにないチップです: {0}\n[simulator] partに型番を書いてください",
    .simChipFailed =
        "シミュレータのチップ{0}を用意できませんでした\n"
        "[simulator] memoryFile、stuckCell、revisionを確かめてください",
    .traceFailed = "トレースファイルを作成できませんでした\n{0}",
    .simPortFailed = "シミュレータのプログラマを{0}につなげません",
    .portAddressHint = "ほかのポートと重ならない0x1～0xFFFFのアドレス(例 0xE010)",
    .ftdiPinHint = "D0～D7のピン",
    .gpioLineHint = "GPIOチップのライン番号",
};
