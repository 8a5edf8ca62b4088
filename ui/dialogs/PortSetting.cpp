#include "ui/dialogs/PortSetting.h"

#include <optional>
#include <string>
#include <vector>

#include "port/PortAccess.h"
#include "ui/dialogs/PortChoices.h"
#include "ui/dialogs/PortSettingDlg.h"
#include "ui/platform/Controls.h"

void OnPortSetting(PortAccess& port, Control* label, Dialog* owner) {
  const std::vector<std::string> adapters = port.Adapters();
  CPortSettingDlg dialog(port.Table(), adapters);
  dialog.SetPortAccess(port);
  const int result = dialog.DoModal(owner);
  if (const std::optional<size_t> adapter = AdapterChoiceFor(result, adapters.size())) {
    const bool selected = port.SelectPortByName(adapters[*adapter]);
    if (label) label->SetText(PortLabelText(port.Current(), selected));
    return;
  }
  if (!PortChoiceFor(result, PortChoicesAt(port.Table()))) return;

  const auto base = static_cast<uint16_t>(result);
  const bool selected = port.SelectPortByBase(base);
  if (label) label->SetText(PortLabelText(port.Current().name, base, selected));
}
