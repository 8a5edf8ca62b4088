#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ui/dialogs/PortChoices.h"

#include "ui/platform/Dialog.h"

class PortAccess;

// "ポートの設定": seven radio buttons, the current port checked, and the set button, which
// ends the dialog with the base address of the checked port, as the port table `ports` has
// it. The close box is ignored;
// Escape ends it with kIdCancel, which is no port address.
class CPortSettingDlg : public Dialog {
 public:
  static constexpr int kTemplateId = 129;
  static constexpr int kSetButtonId = 1002;

  explicit CPortSettingDlg(std::span<const PortEntry> ports = kPortTable);
  void SetPortAccess(const PortAccess& port) { port_ = &port; }

 protected:
  bool OnInitDialog() override;
  void OnClose() override {}

 private:
  void OnSet();

  std::array<PortChoice, 7> choices_;
  const PortAccess* port_ = nullptr;
};
