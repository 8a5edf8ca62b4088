/*
 * Gives the Qt tests the widget behind a layer dialog's native handle.
 */
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "tests/support/PendingEvents.h"
#include "ui/platform/Dialog.h"

inline QWidget* WindowOf(const Dialog& dialog) {
  return static_cast<QWidget*>(dialog.NativeHandle());
}
