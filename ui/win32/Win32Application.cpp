#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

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
}  // namespace

// The arguments are not read: the program takes none, and the system's own dialogs need no
// toolkit options. The session's end reaches the main window as WM_ENDSESSION.
int Application::Run(int, char**) {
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
