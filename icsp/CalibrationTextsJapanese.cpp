#include "icsp/CalibrationTexts.h"

namespace calibration_texts {

const CalibrationTexts kCalibrationTextsJapanese = {
    .bandGap = "バンドギャップ",
    .words = "キャリブレーションワード",
    .readsDisagree = "{0}の2回の読み込みが一致しません({1}, {2})",
    .osccalWarning =
        "警告: OSCCAL({0})の値 {1} がRETLW(34xxH)ではありません\n"
        "工場出荷時の校正値が失われています。"
        "以前に読み込んだ値をtesvo-cli osccalで書き戻してください",
    .osccalNotRetlw =
        "OSCCALの値 {0} がRETLW(34xxH)ではありません(コードプロテクトされたチップは"
        "0000H、失われた値は3FFFHと読めます)",
    .notErased = "\n消去すると工場出荷時の校正値が失われるため、消去しませんでした",
    .notKept =
        "消去後に書き戻した校正値が読み戻せませんでした(書き戻した値 {0})\n"
        "この値を控えてください。OSCCALはtesvo-cli osccalで書き戻せます",
};

}  // namespace calibration_texts
