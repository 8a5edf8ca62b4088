// The device list and auto-detection.
#include "icsp/ChipCommandTexts.h"
#include "ui/main/CMainDlg.h"
#include "ui/main/MainIds.h"
#include "ui/platform/Platform.h"

using namespace main_ids;

void CMainDlg::FillDeviceCombo() {
  ComboBox* combo = ComboItem(kDeviceCombo);
  if (!combo) return;
  comboFilled_ = true;
  int selected = 0;
  const DeviceList& devices = image_.Devices();
  for (size_t i = 0; i < devices.size(); ++i) {
    combo->AddString(devices[i].devName);
    // Rows sharing the current device's id: the last of them is shown.
    if (devices[i].devid == image_.Current().devid) selected = static_cast<int>(i);
  }
  combo->SetCurSel(selected);
  deviceIndex_ = selected;
}

void CMainDlg::OnDeviceSelChange() {
  ComboBox* combo = ComboItem(kDeviceCombo);
  if (!combo) return;
  // Declined: the list shows the device the views are for again.
  if (!ConfirmEditsLost()) {
    combo->SetCurSel(deviceIndex_);
    return;
  }
  if (!image_.SetCurrentDevice(combo->GetCurSel())) return;
  deviceIndex_ = combo->GetCurSel();
  ShowPlainCaption();
  RefreshAllViews();
}

void CMainDlg::OnAutoDetect() {
  if (!PortReady()) return;
  const Detection detection = chipCommands_.Detect(image_.Devices());
  if (!detection.index) {
    ui::ShowMessageBox(std::string(chip_texts::ChipCommandText().detectFailed));
    return;
  }
  // The device in use already: the views show its image, typed edits and all.
  if (*detection.index == deviceIndex_) {
    ShowPlainCaption();
    return;
  }
  if (!ConfirmEditsLost()) return;
  image_.SetCurrentDevice(*detection.index);
  deviceIndex_ = *detection.index;
  if (ComboBox* combo = ComboItem(kDeviceCombo)) combo->SetCurSel(*detection.index);
  ShowPlainCaption();
  RefreshAllViews();
}
