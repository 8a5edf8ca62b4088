#include "ui/dialogs/PortSetting.h"

#include "port/PortAccess.h"
#include "ui/dialogs/PortChoices.h"
#include "ui/dialogs/PortSettingDlg.h"
#include "ui/platform/Controls.h"

void OnPortSetting(PortAccess& port, Control* label, Dialog* owner) {
  CPortSettingDlg dialog(port.Table());
  dialog.SetPortAccess(port);
  const int result = dialog.DoModal(owner);
  if (!PortChoiceFor(result, PortChoicesAt(port.Table()))) return;

  const auto base = static_cast<uint16_t>(result);
  const bool selected = port.SelectPortByBase(base);
  if (label) label->SetText(PortLabelText(port.Current().name, base, selected));
}
