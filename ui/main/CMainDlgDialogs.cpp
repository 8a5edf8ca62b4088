// The buttons that open the dialogs built on the main window: port settings, the
// configuration-word editor of the current family, and the port calibration.
#include "ui/config/ConfigSetting.h"
#include "ui/dialogs/Calibration.h"
#include "ui/dialogs/PortSetting.h"
#include "ui/main/CMainDlg.h"
#include "ui/main/MainIds.h"

using namespace main_ids;

void CMainDlg::OnPortSetting() {
  ::OnPortSetting(programmer_.port, Item(kPortLabel), this);
}

void CMainDlg::OnConfigSetting() {
  if (RichEdit* display = RichEditItem(kConfigDisplay)) ::OnConfigSetting(image_, *display, this);
}

void CMainDlg::OnAdjust() {
  ::OnAdjust(programmer_, image_, cleanningNum_, this);
}
