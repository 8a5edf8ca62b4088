#pragma once

#include <cstdint>
#include <string>

// The progress dialog's percent of a position in [lower, upper]; 100 only when exactly 100,
// otherwise the remainder modulo 100 (with the sign of the dividend).
int32_t ProgressPercent(int32_t position, int32_t lower, int32_t upper);
std::string PercentText(int32_t percent);  // "45%"

// The calibration's percent after `step` of `count` steps: step / count first, then times
// 100, in double precision, truncated toward zero (step 29 of 100 gives 28).
int32_t CalibrationPercent(int32_t step, int32_t count);
