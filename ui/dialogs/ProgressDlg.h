#pragma once

#include <cstdint>
#include <string>

#include "ui/platform/Dialog.h"

// A modeless dialog with a status line, a progress bar, a percent text and Cancel. While it
// is up its owner is disabled; the long operation that made it keeps the interface alive
// through TakeCancelRequest and SetPosition, which drain the waiting window messages.
class CProgressDlg : public Dialog {
 public:
  static constexpr int kTemplateId = 137;
  static constexpr int kBarId = 1041;
  static constexpr int kPercentId = 1042;
  static constexpr int kStatusId = 1043;

  // `caption` replaces the template's: the calibration's unless a command names its own.
  CProgressDlg();
  explicit CProgressDlg(std::string caption);
  ~CProgressDlg() override;

  // Owner: the given window, or the application's main window. 1 on success; on failure
  // the owner is enabled again and 0 is returned.
  int CreateModeless(Dialog* owner = nullptr);
  void SetStatusText(const std::string& text);
  void SetRange(int32_t lower, int32_t upper);
  int SetPosition(int32_t position);  // returns the previous position
  int TakeCancelRequest();            // 1 once per Cancel since the last call
  void ProcessPendingMessages();
  void UpdatePercentText(int32_t position);
  void DestroyWindow();  // closes the dialog and gives the owner its input back

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override { cancelRequested_ = 1; }

 private:
  void EnableOwnerAgain();

  int32_t lower_ = 0;
  int32_t upper_ = 100;
  int32_t step_ = 10;
  int32_t cancelRequested_ = 0;
  int32_t ownerDisabled_ = 0;
  Dialog* owner_ = nullptr;
  std::string caption_;
};
