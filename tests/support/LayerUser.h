#pragma once

#include <functional>
#include <string>

class Dialog;
class RichEdit;

// The user at the layer's dialogs, as each backend's toolkit delivers the input: the one part of
// the shared layer cases (tests/ui/platform) that every backend's test program defines for itself.
namespace layer_user {

// Steps the closed drop-down list `id` on to its next item with the arrow key.
void StepDownList(Dialog& dialog, int id);
// Types `text` (ASCII) into control `id`, a key at a time.
void TypeInto(Dialog& dialog, int id, const std::string& text);
// Presses and releases `virtualKey` (a VirtualKey code) on the control that has the focus, or
// on the dialog itself when none of its controls has it. HandlePendingEvents delivers it where
// no modal run turns.
void PressKey(Dialog& dialog, int virtualKey);
// Clicks the dialog's close box.
void ClickCloseBox(Dialog& dialog);
// Runs `action` once from the event loop that turns next, typically the dialog's modal run.
void RunFromLoop(Dialog& dialog, std::function<void()> action);
// Handles every waiting event without blocking.
void HandlePendingEvents();

// The left button pressed and released at client point (x, y) of a rich-edit control, once or
// as a double click.
void ClickAt(RichEdit& edit, int x, int y);
void DoubleClickAt(RichEdit& edit, int x, int y);
// `virtualKey` pressed and released on a rich-edit control as the keyboard delivers it: the key,
// then the character it types (letters in lower case), if any.
void PressKeyOn(RichEdit& edit, int virtualKey);

}  // namespace layer_user
