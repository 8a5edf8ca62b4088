#include "ui/main/CMainApp.h"

#include <memory>
#include <string>

#include "app/IniFile.h"
#include "app/SettingsPath.h"
#include "sim/PortBackend.h"
#include "ui/main/CMainDlg.h"
#include "ui/platform/Platform.h"

CMainApp::CMainApp() : Application("Tesvo") {}

bool CMainApp::InitInstance() {
  if (RunningProgramPath().empty()) return false;  // nowhere to look for tesvo.ini
  const SettingsPath where = SettingsPathOfThisProgram();
  if (!where.ok()) {
    ui::ShowMessageBox(where.error);
    return false;
  }
  settingsPath_ = where.path;
  IniFile settings(settingsPath_);

  std::string error;
  std::unique_ptr<PortBackend> backend = PortBackend::FromIni(settings, {}, &error);
  if (!backend) {
    ui::ShowMessageBox(error);
    return false;
  }

  CMainDlg window(settings, backend->Io(), backend->Time());
  SetMainWindow(&window);
  window.DoModal();
  SetMainWindow(nullptr);
  return false;
}

int CMainApp::ExitInstance() {
  settingsPath_.clear();
  return 0;
}
