#include "ui/win32/Win32WaitCursor.h"

#include <windows.h>

#include "ui/platform/Platform.h"

namespace {
// Every window lives on the one user-interface thread, so the count needs no lock.
int g_waitCount = 0;
// The cursor that was up when the first Begin came, put back by the last End.
HCURSOR g_cursorBefore = nullptr;

// The system's cursors are numbered resources; the ids are spelt for the narrow calls.
HCURSOR SystemCursor(LPCSTR id) {
  return LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(id));
}
}  // namespace

bool WaitCursorShown() {
  return g_waitCount > 0;
}

namespace ui {

void BeginWaitCursor() {
  // Shown at once: the operation may not pump messages before it ends.
  HCURSOR before = SetCursor(SystemCursor(IDC_WAIT));
  if (g_waitCount++ == 0) g_cursorBefore = before;
}

void EndWaitCursor() {
  if (g_waitCount == 0) return;
  if (--g_waitCount == 0) {
    SetCursor(g_cursorBefore ? g_cursorBefore : SystemCursor(IDC_ARROW));
    g_cursorBefore = nullptr;
  }
}

}  // namespace ui
