#pragma once

#include <windows.h>

// The application icon: icon resource 128 of the program, or the system's application icon
// for a program without one (the test programs). The icons are shared: never destroy them.
inline constexpr int kAppIconResource = 128;

enum class IconSize { Large, Small };
HICON AppIcon(IconSize size);
