#pragma once

#include <vector>

class Dialog;

// For tests: which of the layer's dialogs the user can see.

// True while the dialog's window exists and is shown (a finished modeless window is hidden).
bool WindowShown(const Dialog& dialog);
// The layer's dialogs whose top-level windows are shown, in no particular order.
std::vector<Dialog*> ShownDialogs();
// How many of the program's top-level windows are shown: the layer's dialogs and the
// toolkit's own windows (message boxes, file dialogs) alike.
int ShownTopLevelWindows();

struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
};
// Where the dialog's window lies on the screen, its frame included.
ScreenRect FrameOnScreen(const Dialog& dialog);

// Where each control of the dialog's template shows in the client area, in template order; a
// control the toolkit did not make has an empty rectangle.
std::vector<ScreenRect> ControlRects(const Dialog& dialog);
