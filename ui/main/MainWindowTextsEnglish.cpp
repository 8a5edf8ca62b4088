#include "ui/main/MainWindowTexts.h"

const MainWindowTexts kMainWindowTextsEnglish = {
    .hexOpen = "Open HEX",
    .hexSave = "Save HEX",
    .read = "Read",
    .write = "Write",
    .verify = "Verify",
    .progWrite = "Prog write",
    .dataWrite = "Data write",
    .confWrite = "Conf write",
    .erase = "Erase",
    .adjust = "Adjust",
    .help = "Help",
    .portSetting = "Set",
    .autoDetect = "Auto",
    .configSetting = "Set",
    .portFrame = "Port",
    .deviceFrame = "Device",
    .configFrame = "Config word",
    .programFrame = "Program memory",
    .dataFrame = "Data EEPROM",
    .userIdFrame = "User ID",
    .hexOpenTip = "Opens a HEX file",
    .hexSaveTip = "Saves the views as a HEX file",
    .readTip = "Reads every area of the PIC",
    .writeTip = "Writes every area of the PIC",
    .verifyTip = "Compares the PIC with the views",
    .progWriteTip = "Writes only the program memory of the PIC",
    .dataWriteTip = "Writes only the data EEPROM of the PIC",
    .confWriteTip = "Writes only the user ID and configuration of the PIC",
    .eraseTip = "Erases every area of the PIC",
    .adjustTip = "Use when the programmer writes unreliably",
    .versionTitle = "About Tesvo",
    .versionAbout =
        "Reads and writes PIC16 flash microcontrollers over ICSP.\n"
        "Use and distribution: see the enclosed README.\n"
        "To report a fault, see \"Getting help\" in Help-en.txt.",
};
