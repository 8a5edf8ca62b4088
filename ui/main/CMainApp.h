#pragma once

#include <filesystem>

#include "ui/platform/Application.h"

// The application object: fixes the settings path beside the program, makes the port
// backend that tesvo.ini names, and runs the main window modally; the program ends when the
// window closes.
class CMainApp final : public Application {
 public:
  CMainApp();

  // tesvo.ini beside the program, for the whole run; empty before start-up.
  const std::filesystem::path& SettingsFile() const { return settingsPath_; }

 protected:
  bool InitInstance() override;
  int ExitInstance() override;

 private:
  std::filesystem::path settingsPath_;
};
