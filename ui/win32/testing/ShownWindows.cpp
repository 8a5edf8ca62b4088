#include "ui/testing/ShownWindows.h"

#include <windows.h>

#include "ui/win32/Win32DialogLookup.h"

bool WindowShown(const Dialog& dialog) {
  HWND window = WindowOfDialog(dialog);
  return window != nullptr && IsWindowVisible(window);
}

namespace {
BOOL CALLBACK TakeIfShown(HWND window, LPARAM found) {
  Dialog* dialog = DialogOfWindow(window);
  if (dialog != nullptr && IsWindowVisible(window))
    reinterpret_cast<std::vector<Dialog*>*>(found)->push_back(dialog);
  return TRUE;
}
BOOL CALLBACK CountIfShown(HWND window, LPARAM count) {
  if (IsWindowVisible(window)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}
}  // namespace

std::vector<Dialog*> ShownDialogs() {
  std::vector<Dialog*> shown;
  EnumThreadWindows(GetCurrentThreadId(), TakeIfShown, reinterpret_cast<LPARAM>(&shown));
  return shown;
}

int ShownTopLevelWindows() {
  int shown = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountIfShown, reinterpret_cast<LPARAM>(&shown));
  return shown;
}

ScreenRect FrameOnScreen(const Dialog& dialog) {
  RECT frame{};
  if (!GetWindowRect(WindowOfDialog(dialog), &frame)) return {};
  return {.left = frame.left,
          .top = frame.top,
          .width = frame.right - frame.left,
          .height = frame.bottom - frame.top};
}
