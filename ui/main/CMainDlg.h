#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/IniFile.h"
#include "backend/RestingPortIo.h"
#include "icsp/CProgrammer.h"
#include "icsp/ChipCommand.h"
#include "icsp/ChipCommandRunner.h"
#include "icsp/ChipOutcome.h"
#include "image/HexFile.h"
#include "image/MemoryImage.h"
#include "port/PortIo.h"
#include "port/TimeSource.h"
#include "ui/dumpedit/DumpEdit.h"
#include "ui/main/MessageBoxAlert.h"
#include "ui/platform/Dialog.h"

class CommandProgress;

// The program's main window: the memory image with the device list, the programmer on its
// port, the HEX reader and writer, the three dump views with their editors, and the command
// buttons. Everything the window owns lives as long as the window object. The programmer
// drives the port through a RestingPortIo: whichever way the window or a command ends, and
// when the user cancels a command, the lines are put at rest.
class CMainDlg : public Dialog {
 public:
  // `settings` is tesvo.ini; `io` and `clock` are the port backend the programmer drives.
  // `captionMark`, when not empty, follows every caption the window shows (the simulator's
  // mark, so that no result of it is taken for a real chip's).
  CMainDlg(IniFile& settings, PortIo& io, TimeSource& clock, std::string_view captionMark = {});
  ~CMainDlg() override;

  // Start-up (reads the setting section and the devices); true when a device was loaded.
  bool LoadSettings();

  // The views (program, data, configuration word, user ID) from the image.
  void RefreshProgramView();
  void RefreshDataView();
  void RefreshConfigDisplay();
  void RefreshUserIdView();
  void RefreshAllViews();
  // The edited view texts back into the image; false when a text lost the dump layout (the
  // cells before the fault are stored).
  bool TakeProgramView();
  bool TakeDataView();
  bool TakeUserIdView();

  // A chip command on the image with what the window shows on the way (the progress window
  // with its キャンセル, captions, each failure, the views a read brings in) and its closing
  // message, or, when the user cancelled it, where it stopped. The caller has checked the port
  // and asked the user. A close of the window while it runs stops it, and the window closes
  // when it has ended.
  ChipOutcome RunChipCommand(ChipCommand command);

  void FillDeviceCombo();

  // The buttons that run a chip command, each with what it asks first.
  struct ChipCommandButton;
  void OnChipCommandButton(const ChipCommandButton& button);

  // True when a view shows edits typed since it was last built from the image or taken back
  // into it.
  bool EditsPending();
  // Asks before typed edits are thrown away; true when there are none or the user lets them go.
  bool ConfirmEditsLost();
  // Opens a HEX file as 開く does once the file is chosen.
  void OpenHexFile(const std::string& path);
  // A HEX file to open as soon as the window is up (the program's command line).
  void OpenAtStart(std::string path) { startupFile_ = std::move(path); }
  // Files dropped on the window: the first opens as 開く would open it.
  void OnDropFiles(const std::vector<std::string>& paths) override;
  // The folder the file dialogs start in: the last HEX file's, else the user's documents.
  std::string HexDialogFolder() const;

  // Command handlers (button clicks).
  void OnHexOpen();
  void OnHexSave();
  void OnAdjust();
  void OnHelp();
  void OnPortSetting();
  void OnAutoDetect();
  void OnConfigSetting();
  void OnDeviceSelChange();
  // The version item of the system menu (any command that is 0x0010 but for its low bits).
  void OnSysCommand(int command) override;

  MemoryImage& Image() { return image_; }
  CProgrammer& Programmer() { return programmer_; }
  int32_t CleanningNum() const { return cleanningNum_; }
  int32_t ClkCycleTime() const { return clkCycleTime_; }
  const std::string& ProgramViewText() const { return programText_; }
  const std::string& DataViewText() const { return dataText_; }
  const std::string& UserIdViewText() const { return userIdText_; }

 protected:
  bool OnInitDialog() override;
  void OnClose() override;
  // Enter and Escape leave the main window open: closing goes through OnClose alone, which
  // saves the settings.
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void RegisterHandlers();
  void RegisterChipCommands();
  bool PortReady();
  bool Confirm(std::string_view question);
  void ShowViewUnreadable();
  ChipOutcome RunAndTell(ChipCommand command);
  // Shows `text`, just rebuilt from the image, in dump view `id`, and exchanges the others.
  void ShowRebuiltView(int id, const std::string& text);
  bool TakeView(MemoryArea area);
  void RefreshViewsOf(MemoryArea area);
  // The title with the calibration values of the chip just read, erased or written (for the
  // families that have them); the plain title once another device is chosen.
  void ShowCalibrationCaption();
  void ShowPlainCaption();
  // `text` as the caption says it, with the name of the file the views came from or went to
  // and the caption mark.
  std::string Caption(std::string_view text) const;
  // The file just opened or saved: its name for the caption, its folder for the dialogs.
  void NoteHexFile(const std::string& path);
  class CommandFeedback;

  IniFile& settings_;
  std::string captionMark_;
  TimeSource& clock_;
  RestingPortIo port_;
  CommandProgress* running_ = nullptr;  // while a chip command runs
  bool closeAfterCommand_ = false;

  std::string dataText_;
  std::string programText_;
  std::string blankText_;
  MemoryImage image_;
  HexFile hexFile_;
  MessageBoxAlert alert_;
  CProgrammer programmer_;
  ChipCommandRunner chipCommands_;
  bool comboFilled_ = false;
  int deviceIndex_ = 0;  // the row of the device list that is current
  // Each dump view's text as last built from the image or taken into it, by control id.
  std::map<int, std::string> settledText_;
  CDumpEdit programEdit_;
  CDumpEdit dataEdit_;
  CDumpEdit userIdEdit_;
  std::string userIdText_;

  std::string hexFolder_;    // UTF-8; empty until a file was opened or saved
  std::string hexFileName_;  // the name (no folder) of that file, while the views show it
  std::string startupFile_;

  std::string portText_;
  int32_t clkCycleTime_ = 0;
  int32_t cleanningNum_ = 0;
  bool settingsRead_ = false;
};
