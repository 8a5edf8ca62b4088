/*
 * Launches a program, polls the top-level windows until a visible one belongs to the new process,
 * and turns the performance counter's difference into milliseconds. Search carries the process ID
 * into the enumeration callback and the window found back out. A result is returned only if the
 * process also ends after the close request.
 */
#include "bench/ui/win32/FirstWindow.h"

#include <windows.h>

#include <iterator>

namespace {
struct Search {
  DWORD process;
  HWND shown = nullptr;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM search) {
  auto* found = reinterpret_cast<Search*>(search);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != found->process || !IsWindowVisible(window)) return TRUE;
  found->shown = window;
  return FALSE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}
}  // namespace

std::optional<FirstWindow> TimeToFirstWindow(const std::wstring& program,
                                             const std::wstring& folder, int hangSeconds) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets a buffer of its own; the quotes
  // keep a path with spaces one argument.
  std::wstring commandLine = L"\"" + program + L"\"";
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process)) {
    return {};
  }
  Search search{.process = process.dwProcessId};
  std::optional<FirstWindow> first;
  const ULONGLONG hangMs = static_cast<ULONGLONG>(hangSeconds) * 1000;
  const ULONGLONG guardStart = GetTickCount64();
  // Polled every millisecond: the program's own start-up is what takes the time.
  while (GetTickCount64() - guardStart < hangMs) {
    // The wait is both the one millisecond pause and the check for a program that ended without a
    // window.
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.shown) continue;
    LARGE_INTEGER shown;
    QueryPerformanceCounter(&shown);
    wchar_t caption[256] = {};
    GetWindowTextW(search.shown, caption, static_cast<int>(std::size(caption)));
    first = FirstWindow{.milliseconds = 1000.0 * Seconds(start, shown), .caption = caption};
    PostMessageW(search.shown, WM_CLOSE, 0, 0);
    break;
  }
  // A second guard of the same length: with hangSeconds at 300, a hanging program can hold the
  // call for about 600 seconds.
  if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(hangMs)) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 99);
    first.reset();
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return first;
}
