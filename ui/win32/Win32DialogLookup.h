#pragma once

#include <windows.h>

class Dialog;

// The layer's dialog of a window (a dialog or any control in it), or nullptr for a window
// the layer did not build.
Dialog* DialogOfWindow(HWND window);
// The window of a dialog, or nullptr while it has none.
HWND WindowOfDialog(const Dialog& dialog);
