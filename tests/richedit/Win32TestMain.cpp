// The main of the Win32 control tests: they need windows, so without a display they stop at
// once with the reason instead of failing case by case.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/richedit/Win32EditWindow.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  {
    const Win32EditWindow probe;
    if (!probe.Ready()) {
      std::fprintf(stderr, "rich-edit tests: %s\n", probe.Failure().c_str());
      return 1;
    }
  }
  return RUN_ALL_TESTS();
}
