#include "image/ConfigExplainTexts.h"

const ConfigExplainTexts kConfigExplainTextsJapanese = {
    .codeProtect =
        "コードプロテクトがオンです({0}): プログラム領域は0と読まれ、チップ全体を消去"
        "するまで解除されません",
    .protectingBits = "{1}のうちビット{0}、0のビットがあれば保護",
    .dataProtect =
        "データプロテクトがオンです: データ領域は0と読まれ、チップ全体を消去するまで"
        "解除されません",
    .masterClearOffInternalOscillator =
        "MCLRがオフで、内部発振でチップが動きます: 電源が入るとすぐにプログラムが動き出し、"
        "シリアルポートのプログラマ(VPPより先に電源)では書き込みモードに入れなくなることが"
        "あります",
    .lowVoltage =
        "低電圧書き込みがオンです: PGMピンはI/Oピンとして使えず、開放のままだと"
        "チップが書き込みモードに入ることがあります",
    .watchdog = "ウォッチドッグがオンです: CLRWDTでクリアしないプログラムはリセットを繰り返します",
    .unimplementedBits =
        "ワード{0}({1})は、部品にないビット{2}に値を与えています(部品のビットは"
        "{3}だけです): チップはそこに自分の値を持つため、ワードは違う値で読み戻"
        "されます",
};
