#include "ui/main/MainTexts.h"

const MainTexts kMainTextsEnglish = {
    .outOfMemory = "Out of memory.",
    .versionMenuItem = "&About Tesvo...",
    .helpFile = "Help-en.txt",
    .hexFilter = "HEX files (*.hex)|*.hex|All files (*.*)|*.*||",
    .portNotOpen = "The port is not open!",
    .askRead = "Read the chip?",
    .askWrite = "Write the chip?",
    .askErase = "Erase the chip?",
    .askDropEdits = "Your edits will be lost. Continue?",
    .protectingWord = "This configuration word protects the chip:",
    .askWriteProtectingWord =
        "A protected chip cannot be read or verified until it is erased. Write it?",
    .askOtherPart =
        "\nGoing on with the selected device's method may damage the chip's "
        "contents or its calibration.\nContinue?",
    .askOsccal =
        "\nAn erase loses the factory calibration. Enter the chip's OSCCAL value\n"
        "(34xx, the last word of a HEX file read from it before)",
    .osccalRefused = "Enter a number from 3400 to 34FF",
    .putBackAndErase = "Put back and erase",
    .eraseWithoutValue = "Erase without it",
    .cancel = "Cancel",
    .writingProgram = "Writing (program)",
    .writingData = "Writing (data)",
    .writingConfig = "Writing (config)",
    .failed = "Failed",
    .sizeTooLarge =
        "The file holds addresses the device does not have.\n"
        "The device setting may be wrong.",
    .cannotOpenFile = "The file could not be opened.",
    .viewUnreadable = "The view's contents could not be read.\nThis area was not written.",
    .userSettingsMade =
        "The program's folder is not writable, so the settings file was made "
        "as\n{0}\nFrom now on this file is used.",
};
