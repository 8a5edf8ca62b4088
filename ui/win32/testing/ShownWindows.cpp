#include "ui/testing/ShownWindows.h"

#include <windows.h>

#include "ui/platform/Dialog.h"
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

std::vector<ScreenRect> ControlRects(const Dialog& dialog) {
  // The dialog manager made the children in template order, skipping one it could not make.
  const std::vector<ControlTemplate>& controls = dialog.Template().controls;
  std::vector<ScreenRect> rects(controls.size());
  HWND window = WindowOfDialog(dialog);
  HWND child = window ? GetWindow(window, GW_CHILD) : nullptr;
  for (size_t index = 0; index < controls.size() && child; ++index) {
    if (GetDlgCtrlID(child) != controls[index].id) continue;
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    rects[index] = {
        .left = r.left, .top = r.top, .width = r.right - r.left, .height = r.bottom - r.top};
    child = GetWindow(child, GW_HWNDNEXT);
  }
  return rects;
}
