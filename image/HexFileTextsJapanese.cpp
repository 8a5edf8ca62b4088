#include "image/HexFileTexts.h"

namespace hex_texts {

const HexFileTexts kHexFileTextsJapanese = {
    .wideWords = "14ビットを超える語を14ビットで読み込みました（{0}語）",
    .droppedDataBytes =
        "データEEPROMは各語の下位バイトだけを使うため、値のある上位バイトを"
        "読み込みませんでした（{0}バイト）",
};

}  // namespace hex_texts
