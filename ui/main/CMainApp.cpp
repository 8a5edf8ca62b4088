#include "ui/main/CMainApp.h"

#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "app/LanguageSetting.h"
#include "app/SettingsPath.h"
#include "app/UnreadableSettings.h"
#include "backend/OpenPortBackend.h"
#include "backend/SimulatorMark.h"
#include "text/Language.h"
#include "ui/main/CMainDlg.h"
#include "ui/main/MainTexts.h"
#include "ui/platform/Platform.h"

CMainApp::CMainApp(std::function<void()> beforeShowingWindow)
    : Application("Tesvo"), beforeShowingWindow_(std::move(beforeShowingWindow)) {}

bool CMainApp::InitInstance() try {
  // Until tesvo.ini has been read, its messages among them, in the user's own language.
  SetCurrentLanguage(SystemLanguage());
  if (RunningProgramPath().empty()) return false;  // nowhere to look for tesvo.ini
  const SettingsPath where = SettingsPathOfThisProgram();
  if (!where.ok()) {
    ui::ShowMessageBox(where.error);
    return false;
  }
  if (where.userCopy) {
    std::cerr << "tesvo: " << SettingsPathNotice(where, RunningProgramPath()) << '\n';
    if (where.madeNow) ui::ShowMessageBox(main_texts::UserSettingsMade(where.path));
  }
  settingsPath_ = where.path;
  IniFile settings(settingsPath_);
  if (where.userCopy) settings.SetShippedFile(where.shipped);
  // A settings file that cannot be read ends the start here, with its reason: its values
  // would all read as defaults, and whatever came next would blame those.
  if (const std::optional<UnreadableSettings> unreadable = FindUnreadableSettings(settings)) {
    ui::ShowMessageBox(unreadable->window);
    return false;
  }
  if (const std::optional<SettingProblem> problem = ApplyLanguageSetting(settings)) {
    ui::ShowMessageBox(problem->Window());
    return false;
  }
  if (const std::optional<SettingProblem> problem = FindDeviceRowProblem(settings)) {
    ui::ShowMessageBox(problem->Window());
    return false;
  }

  PortBackendError error;
  std::unique_ptr<PortBackend> backend =
      OpenPortBackend(settings, {.emptySocketWithoutDevices = true}, &error);
  if (!backend) {
    ui::ShowMessageBox(error.window);
    return false;
  }

  CMainDlg window(settings, backend->Io(), backend->Time(),
                  backend->Simulated() ? SimulatorMark() : std::string_view());
  // `tesvo FILE.hex`, as the desktop starts the program for a file.
  if (!Arguments().empty()) window.OpenAtStart(Arguments().front());
  SetMainWindow(&window);
  if (beforeShowingWindow_) beforeShowingWindow_();
  window.DoModal();
  SetMainWindow(nullptr);
  return false;
} catch (const std::bad_alloc&) {
  // The window, if it was made, is gone by now: the message box must not be modal to it.
  SetMainWindow(nullptr);
  ui::ShowMessageBox(std::string(MainText().outOfMemory));
  return false;
}

int CMainApp::ExitInstance() {
  settingsPath_.clear();
  return 0;
}
