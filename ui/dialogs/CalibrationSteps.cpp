#include "ui/dialogs/CalibrationSteps.h"

#include "ui/dialogs/ProgressPercent.h"

void RunCalibrationSteps(int32_t count, const CalibrationSteps& steps) {
  for (int32_t i = 0; i < count; ++i) {
    if (steps.cancelRequested()) break;
    const int32_t percent = CalibrationPercent(i, count);
    if (percent % 5 != 0) continue;
    steps.readProgram();
    steps.setPosition(percent);
    steps.pause(kCalibrationPauseMs);
  }
}
