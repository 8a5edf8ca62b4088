#pragma once

#include "text/Text.h"

// What the port layer tells the user: a port that could not be set up, a port grant that
// could not be had. One table per language.
struct PortTexts {
  Text portFailed;      // {0}: the port's name
  Text driverFailed;    // the port grant (iogate.sys on Windows) could not be had
  Text needsRawio;      // after driverFailed, where the kernel refused for want of the right
  Text noDirectAccess;  // after driverFailed, otherwise: {0} the system's words
};

extern const PortTexts kPortTextsJapanese;
extern const PortTexts kPortTextsEnglish;

// The table of the current language.
const PortTexts& PortText();
