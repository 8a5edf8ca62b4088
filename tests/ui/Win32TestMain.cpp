// GoogleTest main for the window tests on Win32: the common controls and the rich-edit class
// as the application sets them up, on the X display Wine draws on.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "ui/win32/Win32RichEdit.h"

int main(int argc, char** argv) {
  // Without a display Wine cannot make a window, and a test would wait for one for ever.
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    std::fprintf(stderr, "DISPLAY is not set: the window tests need an X server (xvfb-run)\n");
    return 1;
  }
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  if (!LoadRichEditClass()) {
    std::fprintf(stderr, "the rich-edit control cannot be loaded\n");
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
