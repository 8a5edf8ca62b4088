#include "ui/dialogs/ProgressPercent.h"

#include <cstdio>

int32_t ProgressPercent(int32_t position, int32_t lower, int32_t upper) {
  if (upper <= lower) return 0;  // no range to measure against
  const int64_t percent = (static_cast<int64_t>(position) - lower) * 100 / (upper - lower);
  return static_cast<int32_t>(percent == 100 ? percent : percent % 100);
}

std::string PercentText(int32_t percent) {
  char text[16];
  std::snprintf(text, sizeof text, "%d%c", static_cast<int>(percent), '%');
  return text;
}

int32_t CalibrationPercent(int32_t step, int32_t count) {
  // The x87 unit of 32-bit x86 keeps intermediates in extended precision, where 29 / 100 * 100
  // comes out as 29. Each step stored as a double is rounded as everywhere else.
  volatile double fraction = static_cast<double>(step) / count;
  volatile double percent = fraction * 100.0;
  return static_cast<int32_t>(percent);
}
