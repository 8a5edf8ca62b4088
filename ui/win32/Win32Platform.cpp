#include <windows.h>
// After windows.h, which they need.
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/platform/Application.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformBackend.h"
#include "ui/win32/Win32DialogLookup.h"
#include "ui/win32/Win32FileFilter.h"
#include "ui/win32/Win32Text.h"

namespace ui {
namespace {
HWND WindowOf(const Dialog* dialog) {
  return dialog ? WindowOfDialog(*dialog) : nullptr;
}

// The window a message box or file dialog is modal to: the owner given, else the modal dialog
// that is up over the main window, else the main window, else whatever window of this program
// is active.
HWND ModalOwner(const Dialog* owner) {
  if (HWND window = WindowOf(owner)) return window;
  const Application* app = Application::Instance();
  if (HWND main = app ? WindowOf(app->MainWindow()) : nullptr) {
    HWND popup = GetLastActivePopup(main);
    if (popup && popup != main && IsWindowVisible(popup) && IsWindowEnabled(popup)) return popup;
    if (IsWindowEnabled(main)) return main;
    if (HWND active = GetActiveWindow()) return active;
    return main;
  }
  return GetActiveWindow();
}

// The folder of the file last chosen in a file dialog, open or save, during this run; the
// dialogs start where the user last was.
std::wstring& LastFolder() {
  static std::wstring folder;
  return folder;
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring CurrentFolder() {
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  if (size == 0) return {};
  std::wstring folder(size, L'\0');
  const DWORD length = GetCurrentDirectoryW(size, folder.data());
  folder.resize(length < size ? length : 0);
  return folder;
}

std::wstring AbsoluteWidePath(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring absolute(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, absolute.data(), nullptr);
  if (length == 0 || length >= size) return path;
  absolute.resize(length);
  return absolute;
}

}  // namespace

int ShowMessageBox(const std::string& text, MessageButtons buttons, const std::string& title) {
  const std::wstring caption = Widen(title.empty() ? ApplicationName() : title);
  const UINT style =
      MB_ICONEXCLAMATION | (buttons == MessageButtons::OkCancel ? MB_OKCANCEL : MB_OK);
  const int pressed = MessageBoxW(ModalOwner(nullptr), Widen(text).c_str(), caption.c_str(), style);
  if (pressed == IDCANCEL && buttons == MessageButtons::OkCancel) return kIdCancel;
  return kIdOk;
}

void PumpMessages(Dialog* dialog) {
  HWND window = WindowOf(dialog);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The quit belongs to whatever message loop runs this one; leave it for that loop.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (window && IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::string DocumentsFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder)))
    return Narrow(folder);
  return Narrow(CurrentFolder());
}

}  // namespace ui

namespace ui::backend {

std::optional<std::string> RunFileDialog(Dialog* owner, const std::string& filter,
                                         const std::string& defaultExtension, bool save,
                                         const std::string& startFolder) {
  const std::wstring filters = Win32FilterString(filter);
  std::wstring extension = Widen(defaultExtension);
  if (!extension.empty() && extension.front() == L'.') extension.erase(0, 1);
  // The first dialog of the run, or one whose last folder has gone since, starts in the
  // current folder, unless the program names another.
  const std::wstring asked = Widen(startFolder);
  const std::wstring start = IsFolder(asked)          ? asked
                             : IsFolder(LastFolder()) ? LastFolder()
                                                      : CurrentFolder();
  // Room for the longest path the system knows.
  std::vector<wchar_t> file(32768, L'\0');

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = ModalOwner(owner);
  dialog.lpstrFilter = filters.empty() ? nullptr : filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = start.empty() ? nullptr : start.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // The program keeps no read-only mode, and a chosen folder must not move the current one.
  dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (!save) dialog.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) return std::nullopt;
  const std::wstring path(file.data());
  if (dialog.nFileOffset > 0 && dialog.nFileOffset <= path.size()) {
    LastFolder() = path.substr(0, dialog.nFileOffset);
  }
  return Narrow(path);
}

std::string AbsolutePath(const std::string& path) {
  return Narrow(AbsoluteWidePath(Widen(path)));
}

bool PathExists(const std::string& absolutePath) {
  return GetFileAttributesW(Widen(absolutePath).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void OpenWithDesktop(const std::string& absolutePath) {
  ShellExecuteW(ModalOwner(nullptr), L"open", Widen(absolutePath).c_str(), nullptr, nullptr,
                SW_SHOWNORMAL);
}

}  // namespace ui::backend
