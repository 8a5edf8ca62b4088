#pragma once

#include <windows.h>

#include <vector>

#include "ui/platform/DialogTemplate.h"

// The layer's dialog template as the in-memory extended template the dialog manager builds a
// window from. The dialog manager creates the controls in template order, which is also the
// order of the window's children and the tab order. Frames need no place of their own: a
// group box lets the mouse through to the controls it surrounds.

// For each control of the template (same index), the number of its radio group, or -1 for a
// control that is not a radio button. A radio button opens a new group after any other kind
// of control and where it has GroupStart.
std::vector<int> RadioGroups(const DialogTemplate& dialogTemplate);

// The window styles of one control in the dialog (before the group mark).
DWORD ControlWindowStyle(const ControlTemplate& control);

// The whole template, DWORD-aligned as the dialog manager requires; `caption` is the title
// bar's text.
std::vector<DWORD> BuildDialogTemplate(const DialogTemplate& dialogTemplate,
                                       const std::wstring& caption);
