#pragma once

#include <string>

class Dialog;

// Saves the dialog's window as <folder>/<name>.png when the TESVO_SCREENSHOTS environment
// variable names a folder; does nothing otherwise. Returns true when a file was written.
bool SaveScreenshotIfAsked(const Dialog& dialog, const std::string& name);
// The same for any top-level window of the backend (a message box, a file dialog), given by
// its native handle.
bool SaveWindowScreenshotIfAsked(void* nativeWindow, const std::string& name);
