#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/dialogs/PortChoices.h"

#include "ui/platform/Dialog.h"

class PortAccess;

// "ポートの設定": seven radio buttons, the current port checked, and the set button, which
// ends the dialog with the base address of the checked port, as the port table `ports` has
// it. The adapters a bit-bang backend offers (`adapters`, "ftdi:0") follow below the seven,
// one button each, and end it with their result (kFirstAdapterResult); without them the
// dialog is the seven ports alone. The close box is ignored;
// Escape ends it with kIdCancel, which is no port address.
class CPortSettingDlg : public Dialog {
 public:
  static constexpr int kTemplateId = 129;
  static constexpr int kSetButtonId = 1002;

  explicit CPortSettingDlg(std::span<const PortEntry> ports = kPortTable,
                           std::vector<std::string> adapters = {});
  void SetPortAccess(const PortAccess& port) { port_ = &port; }

 protected:
  bool OnInitDialog() override;
  void OnClose() override {}

 private:
  void OnSet();
  static int AdapterButtonId(size_t index);

  std::array<PortChoice, 7> choices_;
  std::vector<std::string> adapters_;
  const PortAccess* port_ = nullptr;
};
