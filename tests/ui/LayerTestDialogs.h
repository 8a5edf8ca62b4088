#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ui/platform/Dialog.h"

// Lets queued events (posted closes, timers of the modal answerer) run.
inline void RunPendingEvents() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

inline QWidget* WindowOf(const Dialog& dialog) {
  return static_cast<QWidget*>(dialog.NativeHandle());
}
