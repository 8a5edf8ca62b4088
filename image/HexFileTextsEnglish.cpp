#include "image/HexFileTexts.h"

namespace hex_texts {

const HexFileTexts kHexFileTextsEnglish = {
    .wideWords = "Words over 14 bits were read as their low 14 bits ({0} words)",
    .droppedDataBytes =
        "Data EEPROM uses only the low byte of each word: high bytes holding a "
        "value were not read ({0} bytes)",
};

}  // namespace hex_texts
