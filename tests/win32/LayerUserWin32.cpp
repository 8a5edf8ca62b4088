// The user at the layer's dialogs on Win32: the messages the system sends a control for the
// user's keys, and timers of the message loop that turns.
#include <windows.h>

#include "tests/layer/LayerUser.h"
#include "tests/win32/Win32DialogTesting.h"
#include "ui/platform/Dialog.h"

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

}  // namespace layer_user
