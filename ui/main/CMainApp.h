#pragma once

#include <filesystem>
#include <functional>

#include "ui/platform/Application.h"

// The application object: fixes the settings path beside the program, makes the port
// backend that tesvo.ini names, and runs the main window modally, with the HEX file its first
// argument names opened; the program ends when the window closes. Memory running out while it
// starts (std::bad_alloc) is reported as "メモリ不足エラーです。" and ends the program.
class CMainApp final : public Application {
 public:
  // `beforeShowingWindow` runs once the main window exists, just before it is shown (tests
  // make memory run out there); the program passes none.
  explicit CMainApp(std::function<void()> beforeShowingWindow = {});

  // tesvo.ini beside the program, for the whole run; empty before start-up.
  const std::filesystem::path& SettingsFile() const { return settingsPath_; }

 protected:
  bool InitInstance() override;
  int ExitInstance() override;

 private:
  std::filesystem::path settingsPath_;
  std::function<void()> beforeShowingWindow_;
};
