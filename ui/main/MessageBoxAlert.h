#pragma once

#include <string>

#include "app/Alert.h"
#include "ui/platform/Platform.h"

// The core's messages (a driver or a port that cannot be had) in the window's message box.
class MessageBoxAlert final : public Alert {
 public:
  void Show(std::string_view text) override { ui::ShowMessageBox(std::string(text)); }
};
