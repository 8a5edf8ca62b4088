#pragma once

// Whether the wait cursor is up (a BeginWaitCursor without its EndWaitCursor yet). The window
// procedures answer WM_SETCURSOR with the wait cursor while it is, so that moving the mouse
// over a window does not put the arrow back while a long operation pumps messages.
bool WaitCursorShown();
