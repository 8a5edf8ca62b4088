#pragma once

#include <string_view>

// What the window's caption and tesvo-cli's result lines carry while the simulated programmer
// stands in for the hardware, so that no simulated result passes for a chip's.
inline constexpr std::string_view kSimulatorMark = "[シミュレータ]";
