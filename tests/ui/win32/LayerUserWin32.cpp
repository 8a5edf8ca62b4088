// The user at the layer's dialogs on Win32: the messages the system sends a control for the
// user's keys, and timers of the message loop that turns.
#include <windows.h>

#include "tests/support/LayerUser.h"
#include "tests/ui/win32/Win32DialogTesting.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/RichEditInput.h"
#include "ui/win32/Win32RichEdit.h"

namespace {
HWND HandleOf(RichEdit& edit) {
  return dynamic_cast<Win32RichEdit&>(edit).Handle();
}

// The character a key types without Shift, or 0 for a key that types none.
wchar_t CharacterOf(int virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<wchar_t>(virtualKey - 'A' + 'a');
  if (virtualKey >= '0' && virtualKey <= '9') return static_cast<wchar_t>(virtualKey);
  if (virtualKey == VirtualKey::kBack) return L'\b';
  if (virtualKey == VirtualKey::kReturn) return L'\r';
  return 0;
}
}  // namespace

namespace layer_user {

void StepDownList(Dialog& dialog, int id) {
  SendMessageW(GetDlgItem(WindowOf(dialog), id), WM_KEYDOWN, VK_DOWN, 1);
}

void TypeInto(Dialog& dialog, int id, const std::string& text) {
  HWND control = GetDlgItem(WindowOf(dialog), id);
  for (const char c : text) SendMessageW(control, WM_CHAR, static_cast<WPARAM>(c), 1);
}

void PressKey(Dialog& dialog, int virtualKey) {
  ::PressKey(dialog, static_cast<WPARAM>(virtualKey));
}

void ClickCloseBox(Dialog& dialog) {
  PostMessageW(WindowOf(dialog), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void RunFromLoop(Dialog&, std::function<void()> action) {
  ::RunFromLoop(std::move(action));
}

void HandlePendingEvents() {
  HandlePendingMessages();
}

void ClickAt(RichEdit& edit, int x, int y) {
  SendMessageW(HandleOf(edit), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageW(HandleOf(edit), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// The system's order: down, up, then the second press as the double click, and its up.
void DoubleClickAt(RichEdit& edit, int x, int y) {
  ClickAt(edit, x, y);
  SendMessageW(HandleOf(edit), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageW(HandleOf(edit), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void PressKeyOn(RichEdit& edit, int virtualKey) {
  HWND control = HandleOf(edit);
  SendMessageW(control, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
  if (const wchar_t typed = CharacterOf(virtualKey)) SendMessageW(control, WM_CHAR, typed, 1);
  SendMessageW(control, WM_KEYUP, static_cast<WPARAM>(virtualKey),
               static_cast<LPARAM>(0xC0000001u));
}

}  // namespace layer_user
