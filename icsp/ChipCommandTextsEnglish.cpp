#include "icsp/ChipCommandTexts.h"

namespace chip_texts {

const ChipCommandTexts kChipCommandTextsEnglish = {
    .detectFailed = "      failed!\nChoose the device by hand",
    .program = {.name = "Program memory",
                .writeFailed = "Program memory write failed!",
                .verifyFailed = "Program memory verify failed"},
    .data = {.name = "Data EEPROM",
             .writeFailed = "Data EEPROM write failed!",
             .verifyFailed = "Data EEPROM verify failed"},
    .config = {.name = "Configuration",
               .writeFailed = "Configuration write failed!",
               .verifyFailed = "Configuration verify failed"},
    .addressLine = "\nAddress: {0}H",
    .mismatch = "The selected device ({0}) does not match the chip's ID ({1})",
    .checkSocket = "\nCheck the socket and the power",
    .noAnswer = "The chip does not answer",
    .stoppedAnswering = "The chip stopped answering",
    .passUnanswered = "\nA pass did not enter programming mode",
    .notErased = "Erase failed",
    .presenceUnchecked = "The device has no ID, so whether a chip is there cannot be checked",
    .needsVppFirst =
        "\nA chip set to the internal oscillator without MCLR enters programming mode only when "
        "VPP comes before the power\nA serial port programmer cannot do that: use a parallel "
        "port programmer",
    .outOfReach =
        "This part needs 8-9 V on MCLR: this programmer (13 V) cannot program it\n"
        "(16F72x, 16F720/721, 16F1xxx)",
    .notSaved = "The simulated chip's memory could not be saved\n",
    .unsteadyRead = "The two reads differ (the data line is unsteady)\n",
    .programUncomparable =
        "Code protection is on (program memory reads as 0, so it cannot be compared)",
    .dataUncomparable = "Data protection is on (data EEPROM reads as 0, so it cannot be compared)",
    .programProtected = "Code protection is on (program memory was read as 0)",
    .dataProtected = "Data protection is on (data EEPROM was read as 0)",
    .writeAllDone = "Write complete!",
    .writeProgramDone = "Program memory write complete!",
    .writeDataDone = "Data EEPROM write complete!",
    .writeConfigDone = "Configuration write complete!",
    .verifyDone = "Verify complete",
    .readDone = "Read complete",
    .eraseDone = "Erase complete!",
    .seconds = "  {0} s",
};

}  // namespace chip_texts
