#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/IniFile.h"
#include "backend/SimulatorBackend.h"
#include "tests/support/PendingEvents.h"
#include "tests/support/ScratchFolder.h"
#include "ui/main/CMainDlg.h"
#include "ui/testing/ModalAnswerer.h"

// The main window's caption: on Windows the program's Windows name, elsewhere plain Tesvo.
#ifdef _WIN32
inline const std::string kCaption = "Tesvo for Windows";
#else
inline const std::string kCaption = "Tesvo";
#endif

// <suite>.<test> of the running test, as a file name.
std::string ScreenshotPrefix();

// The main window on the simulated programmer: a copy of the project's tesvo.ini in a
// temporary folder, a simulated chip on LPT1, and a modal answerer for the message boxes.
class MainWindowFixture : public testing::Test {
 protected:
  static constexpr int k16F84 = 0;
  static constexpr int k16F877A = 17;

  void SetUp() override;
  void TearDown() override;

  // The settings file before the window starts; `port` and `selectDevice` of [setting].
  void SetSetting(const std::string& key, const std::string& value);
  // Makes the simulator; call before Start to change the chip or its faults.
  void MakeBackend(const std::string& part = "PIC16F877A",
                   std::function<void(SimulatorSettings&)> tweak = {});
  // Creates the window (modeless, so the test drives it) and runs its initialisation.
  void Start();

  void Click(int id);
  // The text of control `id`.
  std::string TextOf(int id) const;
  std::vector<std::string> Messages() const { return answerer.MessageTexts(); }
  // Answers the next modal window with OK, noting the main window's caption while it is up.
  void OkNotingCaption();
  const std::vector<std::string>& CaptionsAtMessages() const { return captions_; }
  std::string ReadSettingsFile() const;
  const std::filesystem::path& Folder() const { return dir_.Path(); }

  // Screenshots of the modal windows are named after the test, so that programs running side
  // by side do not write over each other's.
  ModalAnswerer answerer{ScreenshotPrefix()};
  std::unique_ptr<IniFile> ini;
  std::unique_ptr<PortBackend> backend;
  std::unique_ptr<CMainDlg> dlg;
  // What Start gives the window to put after its captions (the simulator's mark).
  std::string captionMark;
  // What Start gives the window to open once it is up, as the command line does.
  std::string fileAtStart;

 private:
  ScratchFolder dir_;
  std::vector<std::string> captions_;
};

// The first line of a view text (up to its CR LF).
std::string FirstLine(const std::string& text);
// Line `n` (from 0) of a view text.
std::string LineOf(const std::string& text, int n);
