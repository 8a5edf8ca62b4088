#pragma once

#include "text/Text.h"

// The messages about tesvo.ini itself: a value that cannot be used, a file that cannot be
// read, a file without device rows. One table per language.
struct SettingsTexts {
  // What the window says of a value that cannot be used: {0} the section, {1} the key, {2}
  // the value; then, where there is one, the hint {0} on a line of its own.
  Text wrongValue;
  Text hint;
  // The pieces of the hints: one of the choices (joined by the separator), a whole number
  // from {0} to {1}, a number from 0 to 1.
  Text oneOf;
  Text choiceSeparator;
  Text wholeNumber;
  Text rate;
  Text waitTime;  // a device row's wait: {0} the most milliseconds
  // A file without device rows, or one that cannot be read ({0} the path, {1} the reason).
  Text noDevices;
  Text unreadable;
  // The reasons, after the path: not a regular file ({0} what it is instead), too large ({0}
  // the bytes that can be read), a failed read or open ({0} the system's words).
  Text notRegularAs;
  Text notRegular;
  Text folder;
  Text fifo;
  Text socket;
  Text device;
  Text tooLarge;
  Text readFailed;
  Text openFailed;
};

extern const SettingsTexts kSettingsTextsJapanese;
extern const SettingsTexts kSettingsTextsEnglish;

// The table of the current language.
const SettingsTexts& SettingsText();
