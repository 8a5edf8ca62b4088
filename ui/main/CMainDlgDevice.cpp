// The device list and auto-detection.
#include "ui/main/CMainDlg.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTexts.h"
#include "ui/platform/Platform.h"

using namespace main_ids;

namespace {
constexpr int kDetectAttempts = 50;
}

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
}

void CMainDlg::OnDeviceSelChange() {
  ComboBox* combo = ComboItem(kDeviceCombo);
  if (!combo || !image_.SetCurrentDevice(combo->GetCurSel())) return;
  RefreshAllViews();
}

int CMainDlg::DetectDevice() {
  const int32_t id = programmer_.ReadDeviceId() & 0xFFFF;
  const DeviceList& devices = image_.Devices();
  if (devices.empty()) return 0;
  for (size_t i = 0; i < devices.size(); ++i) {
    if (devices[i].devid != 0 && devices[i].devid == id) {
      const int index = static_cast<int>(i);
      image_.SetCurrentDevice(index);
      if (ComboBox* combo = ComboItem(kDeviceCombo)) combo->SetCurSel(index);
      RefreshAllViews();
      return index;
    }
  }
  return static_cast<int>(devices.size());
}

void CMainDlg::OnAutoDetect() {
  if (!PortReady()) return;
  const int none = static_cast<int>(image_.Devices().size());
  for (int attempt = 0; attempt < kDetectAttempts; ++attempt) {
    if (DetectDevice() != none) return;
  }
  ui::ShowMessageBox(std::string(main_texts::kDetectFailed));
}
