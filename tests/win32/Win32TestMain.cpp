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

bool CanMakeWindow() {
  HWND probe = CreateWindowExW(0, L"STATIC", L"probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  if (!probe) return false;
  DestroyWindow(probe);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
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
