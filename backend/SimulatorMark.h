#pragma once

#include <string_view>

#include "backend/BackendTexts.h"

// What the window's caption and tesvo-cli's result lines carry while the simulated programmer
// stands in for the hardware, so that no simulated result passes for a chip's.
inline std::string_view SimulatorMark() {
  return BackendText().simulatorMark;
}
