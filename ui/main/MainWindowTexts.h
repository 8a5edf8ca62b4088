#pragma once

#include "text/Text.h"

// What the main window's template and the version box show: the buttons, the frames, the
// tooltips of the buttons that carry one.
struct MainWindowTexts {
  Text hexOpen;
  Text hexSave;
  Text read;
  Text write;
  Text verify;
  Text progWrite;
  Text dataWrite;
  Text confWrite;
  Text erase;
  Text adjust;
  Text help;
  Text portSetting;
  Text autoDetect;
  Text configSetting;
  Text portFrame;
  Text deviceFrame;
  Text configFrame;
  Text programFrame;
  Text dataFrame;
  Text userIdFrame;
  Text hexOpenTip;
  Text hexSaveTip;
  Text readTip;
  Text writeTip;
  Text verifyTip;
  Text progWriteTip;
  Text dataWriteTip;
  Text confWriteTip;
  Text eraseTip;
  Text adjustTip;
  Text versionTitle;
  Text versionAbout;  // three lines below the version line
};

extern const MainWindowTexts kMainWindowTextsJapanese;
extern const MainWindowTexts kMainWindowTextsEnglish;
// The current language's.
const MainWindowTexts& MainWindowText();
