#pragma once

#include <cstdint>
#include <functional>

// What one calibration run drives: the progress dialog's cancel request and position, a
// complete program-memory read, and the pause after it.
struct CalibrationSteps {
  std::function<bool()> cancelRequested;
  std::function<void(int32_t percent)> setPosition;
  std::function<void()> readProgram;
  std::function<void(uint32_t milliseconds)> pause;
};

inline constexpr uint32_t kCalibrationPauseMs = 200;

// Steps 0 to count - 1; each starts by taking the cancel request; a step whose percent is a
// multiple of 5 reads the program memory, shows the percent and pauses.
void RunCalibrationSteps(int32_t count, const CalibrationSteps& steps);
