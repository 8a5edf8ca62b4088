#pragma once

#include <cstdint>

#include "ui/platform/Dialog.h"

class PortAccess;

// "ポートの設定": seven radio buttons, the current port checked, and the set button, which
// ends the dialog with the base address of the checked port. The close box is ignored;
// Escape ends it with kIdCancel, which is no port address.
class CPortSettingDlg : public Dialog {
 public:
  static constexpr int kTemplateId = 129;
  static constexpr int kSetButtonId = 1002;

  CPortSettingDlg();
  void SetPortAccess(const PortAccess& port) { port_ = &port; }

 protected:
  bool OnInitDialog() override;
  void OnClose() override {}

 private:
  void OnSet();

  const PortAccess* port_ = nullptr;
};
