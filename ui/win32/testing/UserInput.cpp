// Input as the user gives it, as the messages the system sends: keys are posted to the focus
// and go through the dialog manager as the message pump delivers them; clicks and typing on a
// rich-edit control are sent to it as its mouse and key messages.
#include "ui/testing/UserInput.h"

#include <windows.h>

#include <richedit.h>
#include <shlobj.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "ui/platform/Dialog.h"
#include "ui/platform/Platform.h"
#include "ui/win32/Win32DialogLookup.h"
#include "ui/win32/Win32RichEdit.h"
#include "ui/win32/Win32Text.h"

namespace {
constexpr LPARAM kKeyDown = 1;                 // repeat count 1
constexpr LPARAM kKeyUp = LPARAM(0xC0000001);  // released, was down, repeat count 1

POINTL PointOf(HWND edit, int position) {
  POINTL point{};
  SendMessageW(edit, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), position);
  return point;
}

WPARAM VirtualKeyOf(char c) {
  if (std::isalnum(static_cast<unsigned char>(c)))
    return std::toupper(static_cast<unsigned char>(c));
  return static_cast<WPARAM>(VkKeyScanW(static_cast<WCHAR>(c)) & 0xFF);
}
}  // namespace

bool ChooseItem(Dialog& dialog, int id, int index) {
  ComboBox* list = dialog.ComboItem(id);
  HWND window = WindowOfDialog(dialog);
  if (list == nullptr || window == nullptr) return false;
  if (index < 0 || index >= list->GetCount()) return false;
  HWND combo = GetDlgItem(window, id);
  SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
  return true;
}

std::string SelectedItem(const Dialog& dialog, int id) {
  const ComboBox* list = dialog.ComboItem(id);
  return list ? list->ItemText(list->GetCurSel()) : std::string("(no list)");
}

void PressKey(Dialog& dialog, int id, int virtualKey) {
  HWND window = WindowOfDialog(dialog);
  if (window == nullptr) return;
  HWND target = window;
  if (id != 0) {
    target = GetDlgItem(window, id);
    if (target == nullptr) return;
    SetFocus(target);
  } else if (HWND focus = GetFocus(); focus != nullptr && IsChild(window, focus)) {
    target = focus;
  }
  PostMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), kKeyDown);
  PostMessageW(target, WM_KEYUP, static_cast<WPARAM>(virtualKey), kKeyUp);
  ui::PumpMessages(&dialog);
}

void ActivateWindow(Dialog& dialog) {
  HWND window = WindowOfDialog(dialog);
  if (window == nullptr) return;
  SetForegroundWindow(window);
  SetActiveWindow(window);
  ui::PumpMessages(&dialog);
}

int FocusedControl(const Dialog& dialog) {
  HWND window = WindowOfDialog(dialog);
  HWND focus = GetFocus();
  if (window == nullptr || focus == nullptr || !IsChild(window, focus)) return 0;
  // A control's own child (the edit box of a combo box) stands for the control.
  while (GetParent(focus) != window) focus = GetParent(focus);
  return GetDlgCtrlID(focus);
}

void ClickCharacter(RichEdit& edit, int position) {
  auto* control = dynamic_cast<Win32RichEdit*>(&edit);
  if (control == nullptr) return;
  HWND handle = control->Handle();
  edit.SetSelection({position, position});
  SendMessageW(handle, EM_SCROLLCARET, 0, 0);
  const POINTL at = PointOf(handle, position);
  // The character's width and the line's height from its neighbours on the screen.
  const POINTL next = PointOf(handle, position + 1);
  const int width = next.y == at.y && next.x > at.x ? next.x - at.x : 8;
  const int line = static_cast<int>(SendMessageW(handle, EM_EXLINEFROMCHAR, 0, position));
  const auto nextLineStart = SendMessageW(handle, EM_LINEINDEX, static_cast<WPARAM>(line + 1), 0);
  int height = 8;
  if (nextLineStart >= 0) {
    const POINTL below = PointOf(handle, static_cast<int>(nextLineStart));
    if (below.y > at.y) height = below.y - at.y;
  }
  const LPARAM point = MAKELPARAM(at.x + std::max(1, width / 4), at.y + height / 2);
  SetFocus(handle);
  SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageW(handle, WM_LBUTTONUP, 0, point);
}

void TypeText(RichEdit& edit, const std::string& text) {
  auto* control = dynamic_cast<Win32RichEdit*>(&edit);
  if (control == nullptr) return;
  HWND handle = control->Handle();
  for (char c : text) {
    const WPARAM key = VirtualKeyOf(c);
    SendMessageW(handle, WM_KEYDOWN, key, kKeyDown);
    SendMessageW(handle, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), kKeyDown);
    SendMessageW(handle, WM_KEYUP, key, kKeyUp);
  }
}

void DropFiles(Dialog& dialog, const std::vector<std::string>& paths) {
  HWND window = WindowOfDialog(dialog);
  if (window == nullptr) return;
  // The shell's drop: a DROPFILES header, then the names one after another, each ended by a
  // null, and one more null at the end. The receiver frees it with DragFinish.
  std::wstring names;
  for (const std::string& path : paths) {
    names += Widen(path);
    names += L'\0';
  }
  names += L'\0';
  const size_t bytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GHND, bytes);
  if (memory == nullptr) return;
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), names.data(),
              names.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
  ui::PumpMessages(&dialog);
}
