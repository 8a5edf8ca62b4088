#pragma once

#include <windows.h>

class Dialog;

// The layer's dialog of a window (a dialog or any control in it), or nullptr for a window
// the layer did not build.
Dialog* DialogOfWindow(HWND window);
// The window of a dialog, or nullptr while it has none.
HWND WindowOfDialog(const Dialog& dialog);
// Gives a message for the dialog window `dialog` (or a control in it) the dialog's keyboard
// handling (Tab, arrows, Escape, Enter, mnemonics); true when it was handled. Enter on a focused
// push button clicks that button, whichever button is the default.
bool HandleDialogKey(HWND dialog, MSG& message);
