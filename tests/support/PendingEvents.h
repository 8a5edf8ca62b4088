#pragma once

#include "ui/platform/Platform.h"

// Lets queued events (posted closes, timers of the modal answerer) run.
inline void RunPendingEvents() {
  for (int i = 0; i < 5; ++i) ui::PumpMessages();
}
