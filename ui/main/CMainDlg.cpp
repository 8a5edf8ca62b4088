#include "ui/main/CMainDlg.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "app/DeviceDatabase.h"
#include "app/ProgramSettings.h"
#include "app/SettingsPath.h"
#include "app/SettingsTexts.h"
#include "file/Utf8Path.h"
#include "ui/dialogs/PortChoices.h"
#include "ui/main/CVersionInfoDlg.h"
#include "ui/main/CommandProgress.h"
#include "ui/main/HelpFile.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTemplates.h"
#include "ui/main/MainTexts.h"
#include "ui/platform/Platform.h"

using namespace main_ids;

CMainDlg::CMainDlg(IniFile& settings, PortIo& io, TimeSource& clock, std::string_view captionMark)
    : Dialog(MainDialogTemplate()),
      settings_(settings),
      captionMark_(captionMark),
      clock_(clock),
      port_(io),
      programmer_(port_, clock, alert_),
      chipCommands_(programmer_, clock) {
  BindText(kDataView, &dataText_);
  BindText(kProgramView, &programText_);
  BindText(kUserIdView, &userIdText_);
  BindText(kBlankText, &blankText_);
  programEdit_.SetViewKind(CDumpEdit::kProgramWords);
  dataEdit_.SetViewKind(CDumpEdit::kDataBytes);
  userIdEdit_.SetViewKind(CDumpEdit::kUserIdWords);
  RegisterHandlers();
}

CMainDlg::~CMainDlg() = default;

void CMainDlg::RegisterHandlers() {
  OnClicked(kHexOpen, [this] { OnHexOpen(); });
  OnClicked(kHexSave, [this] { OnHexSave(); });
  RegisterChipCommands();
  OnClicked(kAdjust, [this] { OnAdjust(); });
  OnClicked(kHelp, [this] { OnHelp(); });
  OnClicked(kPortSetting, [this] { OnPortSetting(); });
  OnClicked(kAutoDetect, [this] { OnAutoDetect(); });
  OnClicked(kConfigSetting, [this] { OnConfigSetting(); });
  OnSelChange(kDeviceCombo, [this] { OnDeviceSelChange(); });
}

bool CMainDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  ShowPlainCaption();
  AppendSystemMenuItem(kVersionCommand, std::string(MainText().versionMenuItem));
  SetAppIcon();
  for (const auto& [id, text] : MainTooltips()) AddTooltip(id, std::string(text));

  if (programmer_.port.Ready() && LoadSettings()) {
    FillDeviceCombo();
    AttachInput(kProgramView, &programEdit_);
    AttachInput(kDataView, &dataEdit_);
    AttachInput(kUserIdView, &userIdEdit_);
    AcceptDroppedFiles();
    RefreshAllViews();
    if (!startupFile_.empty()) OpenHexFile(startupFile_);
    return true;
  }
  PostClose();
  return true;
}

bool CMainDlg::LoadSettings() {
  const ProgramSettings values = ReadProgramSettings(settings_);
  settingsRead_ = true;
  portText_ = values.port;
  std::string label;
  const bool selected = programmer_.port.SelectPortByName(portText_);
  if (selected && programmer_.port.Current().adapter) {
    label = portText_;  // an adapter's own name, which has no base address
  } else if (selected) {
    char base[16];
    std::snprintf(base, sizeof base, "(%03xH)",
                  static_cast<unsigned>(programmer_.port.Current().base));
    portText_ += base;
    std::transform(portText_.begin(), portText_.end(), portText_.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    label = portText_;
  } else {
    label = PortLabelText(programmer_.port.Current().name, programmer_.port.Current().base, false);
  }
  if (Control* portLabel = Item(kPortLabel)) portLabel->SetText(label);

  clkCycleTime_ = values.clkCycleTime;
  programmer_.port.SetClkCycleTime(clkCycleTime_);
  programmer_.SetWriteBlankWords(values.writeBlankWords);
  cleanningNum_ = values.cleanningNum;
  hexFolder_ = values.hexFolder;

  if (LoadDevices(settings_, image_) == 0) {
    ui::ShowMessageBox(std::string(SettingsText().noDevices));
    return false;
  }
  SelectStartupDevice(
      image_, StartupDeviceIndex(image_.Devices(), values.selectDevice, values.selectDeviceName));
  if (values.mainWindow) {
    SetWindowPlace({.left = values.mainWindow->left,
                    .top = values.mainWindow->top,
                    .width = 0,
                    .height = values.mainWindow->height});
  }
  return true;
}

void CMainDlg::OnClose() {
  if (running_ != nullptr) {
    closeAfterCommand_ = true;
    running_->AskToStop();
    return;
  }
  CloseSettings save;
  // A start-up that never read the settings has selected no port of the user's: the file
  // keeps the port it names.
  if (settingsRead_) {
    const PortEntry& port = programmer_.port.Current();
    save.port = PortToSave(port.name, port.base);
    if (!hexFolder_.empty()) save.hexFolder = hexFolder_;
    if (HasWindow()) {
      const WindowPlace place = GetWindowPlace();
      save.mainWindow =
          MainWindowPlace{.left = place.left, .top = place.top, .height = place.height};
    }
  }
  if (comboFilled_) {
    if (ComboBox* combo = ComboItem(kDeviceCombo)) {
      save.selectDevice = combo->GetCurSel();
      const DeviceList& rows = image_.Devices();
      if (*save.selectDevice >= 0 && static_cast<size_t>(*save.selectDevice) < rows.size()) {
        save.selectDeviceName = rows[static_cast<size_t>(*save.selectDevice)].devName;
      }
    }
  }
  SaveCloseSettings(settings_, save);
  EndDialog(kIdCancel);
}

void CMainDlg::OnSysCommand(int command) {
  if ((command & 0xFFF0) == kVersionCommand) {
    CVersionInfoDlg box;
    box.DoModal(this);
  }
}

void CMainDlg::OnHelp() {
  std::error_code ec;
  const std::filesystem::path current = std::filesystem::current_path(ec);
  ui::ShellOpen(Utf8OfPath(HelpFileToOpen(current, RunningProgramPath().parent_path())));
}

bool CMainDlg::PortReady() {
  if (programmer_.port.PortOpen()) return true;
  ui::ShowMessageBox(std::string(MainText().portNotOpen));
  return false;
}

bool CMainDlg::Confirm(std::string_view question) {
  return ui::ShowMessageBox(std::string(question), ui::MessageButtons::OkCancel) == kIdOk;
}
