#include "app/SettingsTexts.h"

// The hints' pieces are tesvo-cli's words too: "expected a whole number from 0 to 100".
const SettingsTexts kSettingsTextsEnglish = {
    .wrongValue = "A setting in tesvo.ini is not valid\n[{0}] {1}={2}",
    .hint = "\nExpected: {0}",
    .oneOf = "{0}",
    .choiceSeparator = " | ",
    .wholeNumber = "a whole number from {0} to {1}",
    .rate = "a number from 0 to 1",
    .waitTime = "milliseconds from 0 to {0}, whole or in tenths (e.g. 2.5)",
    .noDevices = "tesvo.ini could not be loaded!",
    .unreadable = "tesvo.ini could not be loaded!\n{0}{1}",
    .notRegularAs = " is a {0}, not a regular file.",
    .notRegular = " is not a regular file.",
    .folder = "folder",
    .fifo = "named pipe (FIFO)",
    .socket = "socket",
    .device = "device",
    .tooLarge = " is too large (at most {0} bytes can be read).",
    .readFailed = " could not be read.\n({0})",
    .openFailed = " could not be opened.\n({0})",
};
