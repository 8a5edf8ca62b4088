#include "ui/dialogs/Calibration.h"

#include "icsp/CProgrammer.h"
#include "image/MemoryImage.h"
#include "ui/dialogs/CalibrationSteps.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/ProgressDlg.h"
#include "ui/platform/Platform.h"

void OnAdjust(CProgrammer& programmer, const MemoryImage& image, int32_t cleanningNum,
              Dialog* owner) {
  if (!programmer.port.PortOpen()) {
    ui::ShowMessageBox(std::string(DialogText().portNotOpen));
    return;
  }
  if (ui::ShowMessageBox(std::string(DialogText().askCalibrate), ui::MessageButtons::OkCancel) !=
      kIdOk)
    return;

  CProgressDlg progress;
  MemoryImage scratch = image;
  scratch.SetCurrentDevice(0);

  // Without its dialog the run could be neither followed nor cancelled: it does not start.
  if (progress.CreateModeless(owner) == 0) return;
  progress.SetRange(0, 100);
  progress.SetStatusText(std::string(DialogText().calibrating));

  RunCalibrationSteps(cleanningNum, {[&] { return progress.TakeCancelRequest() != 0; },
                                     [&](int32_t percent) { progress.SetPosition(percent); },
                                     [&] { programmer.ReadProgram(scratch); },
                                     [](uint32_t milliseconds) { ui::Sleep(milliseconds); }});
  progress.DestroyWindow();
}
