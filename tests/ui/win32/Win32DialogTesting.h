#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/platform/Dialog.h"

// Drives the Win32 dialogs from the test thread.

// Runs `action` once from the message loop that turns next, typically a modal run's.
void RunFromLoop(std::function<void()> action);

// Handles every waiting message; keys go through the dialog manager of their dialog, as in
// a modal run.
void HandlePendingMessages();

// A key pressed and released in `dialog`: it goes to the control with the focus, or to the
// dialog itself when none of its controls has it.
void PressKey(const Dialog& dialog, WPARAM key);

HWND WindowOf(const Dialog& dialog);
// The child windows of the dialog, in the order the dialog manager made them.
std::vector<HWND> ChildrenOf(const Dialog& dialog);
std::wstring ClassOf(HWND window);
// A rectangle of the window's client area, in client coordinates.
RECT ClientRectOf(HWND child, HWND dialog);
