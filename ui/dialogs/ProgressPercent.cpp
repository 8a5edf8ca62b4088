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
  return static_cast<int32_t>(static_cast<double>(step) / count * 100.0);
}
