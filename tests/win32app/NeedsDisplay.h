#pragma once

#include <gtest/gtest.h>

// Wine draws its windows on an X server; without one a window test would fail obscurely or
// wait for a window that never comes.
::testing::AssertionResult HasDisplay();

#define ASSERT_DISPLAY() \
  ASSERT_TRUE(HasDisplay()) << "these tests open windows: run them under xvfb-run"
