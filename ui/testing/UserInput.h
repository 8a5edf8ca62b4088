#pragma once

#include <string>
#include <vector>

class Dialog;
class RichEdit;

// For tests: input as the user gives it, through the toolkit's own event path, so that the
// window's handlers see what they see in use.

// Picks item `index` of drop-down list `id` as a click in its list does, with the
// notification. False when there is no such list or item.
bool ChooseItem(Dialog& dialog, int id, int index);
// The text of the selected item of drop-down list `id`.
std::string SelectedItem(const Dialog& dialog, int id);

// Presses and releases `virtualKey` (a VirtualKey code) on control `id` of the dialog, or on
// the control that has the focus (the dialog window itself when none has) when `id` is 0,
// with the dialog's keyboard handling.
void PressKey(Dialog& dialog, int id, int virtualKey);
// Gives the dialog's window the keyboard focus, as the user's click on its caption does.
void ActivateWindow(Dialog& dialog);
// The id of the dialog's control that has the keyboard focus; 0 when none of them has it, and
// kNoId for a control the code never addresses.
int FocusedControl(const Dialog& dialog);

// Clicks the middle of the left half of the character at `position` of a rich-edit control,
// scrolling it into view first.
void ClickCharacter(RichEdit& edit, int position);
// Types `text` (ASCII) into the control as key presses, each one a key down, its character
// and a key up; the control is expected to have the focus (after a click, say).
void TypeText(RichEdit& edit, const std::string& text);

// Drops the files (UTF-8 paths) on the dialog's window as the desktop's file manager does, and
// handles what follows from it.
void DropFiles(Dialog& dialog, const std::vector<std::string>& paths);
