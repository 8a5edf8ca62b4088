// The dialog tests need the common controls and a display: without an X server Wine can make
// no window, and every test would fail for that one reason.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
bool UnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// No window manager runs under xvfb-run, and Wine waits two seconds for one whenever it
// hides a window it would let a manager handle. Wine reads whether it does so when the
// program starts: the program sets it for itself and runs once more.
constexpr wchar_t kUnmanagedRun[] = L"TESVO_UNMANAGED_WINDOWS";

bool LeaveWindowsUnmanaged() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring program(path, length);
  program = program.substr(program.find_last_of(L"\\/") + 1);
  const std::wstring key = L"Software\\Wine\\AppDefaults\\" + program + L"\\X11 Driver";
  HKEY settings = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &settings, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const wchar_t no[] = L"N";
  const bool set = RegSetValueExW(settings, L"Managed", 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(no), sizeof no) == ERROR_SUCCESS;
  RegCloseKey(settings);
  return set;
}

// Runs this program again with the same arguments and gives its exit code.
int RunAgain() {
  SetEnvironmentVariableW(kUnmanagedRun, L"1");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  std::wstring commandLine = GetCommandLineW();
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "The test program could not start itself again.\n");
    return 1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

bool CanMakeWindow() {
  HWND probe = CreateWindowExW(0, L"STATIC", L"probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  if (!probe) return false;
  DestroyWindow(probe);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (UnderWine() && GetEnvironmentVariableW(kUnmanagedRun, nullptr, 0) == 0 &&
      LeaveWindowsUnmanaged()) {
    return RunAgain();
  }
  testing::InitGoogleTest(&argc, argv);
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES;
  if (!InitCommonControlsEx(&controls)) {
    std::fprintf(stderr, "The common controls could not be initialised.\n");
    return 1;
  }
  // Wine takes its display from the host's environment; Windows itself needs none.
  if ((UnderWine() && GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) == 0) || !CanMakeWindow()) {
    std::fprintf(stderr,
                 "No window can be made: these tests need an X server (run them under "
                 "xvfb-run with DISPLAY set).\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
