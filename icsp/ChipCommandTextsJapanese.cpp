#include "icsp/ChipCommandTexts.h"

namespace chip_texts {

const ChipCommandTexts kChipCommandTextsJapanese = {
    .detectFailed = "      失敗!\n手動で設定してください",
    .program = {.name = "プログラム領域",
                .writeFailed = "プログラム領域書き込み失敗!",
                .verifyFailed = "プログラム領域べりファイ失敗"},
    .data = {.name = "データ領域",
             .writeFailed = "データ領域書き込み失敗!",
             .verifyFailed = "データ領域べりファイ失敗"},
    .config = {.name = "コンフィグ領域",
               .writeFailed = "コンフィグ領域書き込み失敗!",
               .verifyFailed = "コンフィグべりファイ失敗"},
    .addressLine = "\nアドレス:{0}H",
    .mismatch = "選択したデバイス({0})とチップのID({1})が一致しません",
    .checkSocket = "\nソケットと電源を確認してください",
    .noAnswer = "チップが応答しません",
    .stoppedAnswering = "チップが途中で応答しなくなりました",
    .passUnanswered = "\n書き込みモードに入らなかった処理があります",
    .notErased = "消去失敗",
    .presenceUnchecked = "IDのないデバイスのため、チップの有無は確かめられません",
    .needsVppFirst =
        "\n内部発振でMCLRを使わない設定のチップは、電源より先にVPPを加えないと書き込みモードに"
        "入りません\nシリアルポートのプログラマではできないので、パラレルポートのプログラマを使って"
        "ください",
    .outOfReach =
        "この部品はMCLRに8～9Vを要するため、このプログラマ(13V)では扱えません\n"
        "(16F72x、16F720/721、16F1xxx)",
    .notSaved = "シミュレータのチップの内容を保存できませんでした\n",
    .unsteadyRead = "2回の読み込みが一致しません(データ線が不安定です)\n",
    .programUncomparable =
        "コードプロテクトがオンです(プログラム領域は0と読めるため照合できません)",
    .dataUncomparable = "データプロテクトがオンです(データ領域は0と読めるため照合できません)",
    .programProtected = "コードプロテクトがオンです(プログラム領域は0で読み込まれました)",
    .dataProtected = "データプロテクトがオンです(データ領域は0で読み込まれました)",
    .writeAllDone = "書き込み完了!",
    .writeProgramDone = "プログラム領域書き込み完了!",
    .writeDataDone = "データ領域書き込み完了!",
    .writeConfigDone = "コンフィグ領域書き込み完了!",
    .verifyDone = "べりファイ完了",
    .readDone = "読み込み完了",
    .eraseDone = "消去完了!",
    .seconds = "  {0}秒",
};

}  // namespace chip_texts
