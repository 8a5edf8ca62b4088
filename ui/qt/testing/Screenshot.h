#pragma once

#include <string>

class Dialog;

// Saves the dialog's window as <folder>/<name>.png when the TESVO_SCREENSHOTS environment
// variable names a folder; does nothing otherwise. Returns true when a file was written.
bool SaveScreenshotIfAsked(const Dialog& dialog, const std::string& name);
bool SaveWidgetScreenshotIfAsked(void* qwidget, const std::string& name);
