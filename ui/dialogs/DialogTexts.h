#pragma once

#include "text/Text.h"

// The port settings dialog, the progress dialog and the port calibration.
struct DialogTexts {
  Text portSettingTitle;
  Text setButton;
  // The main window's port label once a port failed to open.
  Text portFailed;
  // The progress dialog's status line before its first status.
  Text statusPlaceholder;
  Text cancel;
  // The calibration: its progress caption, its messages and its status line.
  Text calibrationCaption;
  Text portNotOpen;
  Text askCalibrate;
  Text calibrating;
};

extern const DialogTexts kDialogTextsJapanese;
extern const DialogTexts kDialogTextsEnglish;
// The current language's.
const DialogTexts& DialogText();
