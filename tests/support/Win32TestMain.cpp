// The main of every Win32 test program that opens windows: the common controls and the
// rich-edit class as the application sets them up, on the display Wine draws on. Without an X
// server Wine can make no window, and every test would fail, or wait for a window, for that one
// reason: the program stops at once and says so.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "ui/win32/Win32RichEdit.h"

namespace {
bool UnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

bool CanMakeWindow() {
  HWND probe = CreateWindowExW(0, L"STATIC", L"probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  if (!probe) return false;
  DestroyWindow(probe);
  return true;
}

// Why no test can run, or nullptr when they can.
const char* WhyWindowsCannotBeMade() {
  // Wine takes its display from the host's environment; Windows itself needs none.
  if (UnderWine() && GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) == 0) {
    return "DISPLAY is not set: these tests open windows, run them under xvfb-run";
  }
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES;
  if (!InitCommonControlsEx(&controls)) return "the common controls cannot be initialised";
  if (!LoadRichEditClass()) return "the rich-edit library riched20.dll cannot be loaded";
  if (!CanMakeWindow()) return "no window can be made: these tests need an X server";
  return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (const char* reason = WhyWindowsCannotBeMade()) {
    std::fprintf(stderr, "%s\n", reason);
    return 1;
  }
  return RUN_ALL_TESTS();
}
