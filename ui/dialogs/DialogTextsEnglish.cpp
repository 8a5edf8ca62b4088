#include "ui/dialogs/DialogTexts.h"

const DialogTexts kDialogTextsEnglish = {
    .portSettingTitle = "Port settings",
    .setButton = "Set",
    .portFailed = "Failed",
    .statusPlaceholder = "Static",
    .cancel = "Cancel",
    .calibrationCaption = "Port calibration",
    .portNotOpen = "The port is not open!",
    .askCalibrate = "The port will be calibrated. Take the PIC out of the programmer first.",
    .calibrating = "Calibrating the port...",
};
