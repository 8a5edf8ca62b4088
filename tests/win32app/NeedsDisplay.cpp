#include "tests/win32app/NeedsDisplay.h"

#include <cstdlib>

::testing::AssertionResult HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "DISPLAY is not set";
}
