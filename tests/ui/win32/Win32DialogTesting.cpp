/*
 * Feeds actions and keys to dialogs through real message loops. RunFromLoop files an action under
 * a timer's id, and RunPending takes it out and runs it when a loop dispatches that timer.
 * PressKey merely posts, so its keys take effect when a modal run or HandlePendingMessages next
 * turns the queue.
 */
#include "tests/ui/win32/Win32DialogTesting.h"

#include <map>
#include <utility>

#include "ui/win32/Win32DialogLookup.h"

namespace {
std::map<UINT_PTR, std::function<void()>>& PendingActions() {
  static std::map<UINT_PTR, std::function<void()>> actions;
  return actions;
}

void CALLBACK RunPending(HWND, UINT, UINT_PTR timer, DWORD) {
  // A system timer repeats until it is killed, and the action must run once.
  KillTimer(nullptr, timer);
  auto found = PendingActions().find(timer);
  if (found == PendingActions().end()) return;
  const std::function<void()> action = std::move(found->second);
  // Removed before the call, because the action may start a modal loop or call RunFromLoop and so
  // change the map.
  PendingActions().erase(found);
  action();
}
}  // namespace

void RunFromLoop(std::function<void()> action) {
  const UINT_PTR timer = SetTimer(nullptr, 0, 1, RunPending);
  // Storing after SetTimer is early enough: the callback can't run before this thread dispatches
  // messages again.
  if (timer) PendingActions()[timer] = std::move(action);
}

void HandlePendingMessages() {
  for (int round = 0; round < 5; ++round) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
      // A message that IsDialogMessageW has handled is already translated and dispatched; doing it
      // again would deliver it twice.
      if (root && DialogOfWindow(root) && IsDialogMessageW(root, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

void PressKey(const Dialog& dialog, WPARAM key) {
  HWND window = WindowOf(dialog);
  HWND focus = GetFocus();
  HWND target = focus && IsChild(window, focus) ? focus : window;
  PostMessageW(target, WM_KEYDOWN, key, 1);
  PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

HWND WindowOf(const Dialog& dialog) {
  return WindowOfDialog(dialog);
}

std::vector<HWND> ChildrenOf(const Dialog& dialog) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(WindowOf(dialog), GW_CHILD); child;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

RECT ClientRectOf(HWND child, HWND dialog) {
  RECT rect;
  GetWindowRect(child, &rect);
  // The two points are the rectangle's corners, converted from screen coordinates.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}
