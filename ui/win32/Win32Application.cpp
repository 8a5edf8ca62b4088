#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "ui/platform/Application.h"
#include "ui/win32/Win32RichEdit.h"
#include "ui/win32/Win32Text.h"

namespace {
// The control classes the dialog templates name beyond the system's own: the progress bar,
// the tooltips and the rich edit. Registering again is harmless, so a test that runs the
// application twice may.
void SetUpControlClasses() {
  INITCOMMONCONTROLSEX classes{};
  classes.dwSize = sizeof(classes);
  classes.dwICC = ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES;
  InitCommonControlsEx(&classes);
  LoadRichEditClass();
}

std::wstring FromAnsi(const char* text) {
  const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), size);
  wide.resize(static_cast<size_t>(size - 1));
  return wide;
}
}  // namespace

// The arguments of the process's own command line, read as the system keeps them (UTF-16), so
// that a file name outside the ANSI code page comes through whole; others (a test's) come in
// the ANSI code page. The session's end reaches the main window as WM_ENDSESSION.
int Application::Run(int argc, char** argv) {
  arguments_.clear();
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  const bool ownCommandLine = wide != nullptr && count == argc;
  for (int i = 1; i < argc; ++i) {
    arguments_.push_back(ownCommandLine ? Narrow(wide[i]) : Narrow(FromAnsi(argv[i])));
  }
  if (wide) LocalFree(wide);
  SetUpControlClasses();
  InitInstance();
  return ExitInstance();
}

std::string Application::ProgramDirectory() {
  // A full buffer means the path was cut short; no path is longer than 32767 units.
  constexpr size_t kLongestPath = 32768;
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    if (path.size() >= kLongestPath) return {};
    path.resize(path.size() * 2);
  }
  const size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return {};
  return Narrow(std::wstring_view(path).substr(0, separator + 1));
}
