// The seven programming commands of the main window.
#include "ui/main/CMainDlg.h"
#include "ui/main/ElapsedSeconds.h"
#include "ui/main/MainTexts.h"
#include "ui/main/MessageFormat.h"
#include "ui/platform/Platform.h"

namespace t = main_texts;

namespace {
void Tell(std::string_view text) {
  ui::ShowMessageBox(std::string(text));
}

// The writing caption and the wait cursor for the length of one area write.
class WritingIndicator {
 public:
  WritingIndicator(Dialog& window, std::string_view caption) : window_(window) {
    ui::BeginWaitCursor();
    window_.SetWindowText(std::string(caption));
  }
  ~WritingIndicator() {
    ui::EndWaitCursor();
    window_.SetWindowText(std::string(t::kTitle));
  }
  WritingIndicator(const WritingIndicator&) = delete;
  WritingIndicator& operator=(const WritingIndicator&) = delete;

 private:
  Dialog& window_;
};
}  // namespace

bool CMainDlg::WriteProgramArea(int32_t mode) {
  WritingIndicator writing(*this, t::kWritingProgram);
  if (!TakeProgramView()) {
    ShowViewUnreadable();
    return false;
  }
  const bool ok = programmer_.WriteVerifyProgram(mode, image_);
  if (!ok) Tell(FormatMessage(t::kProgramWriteFailed, programmer_.firstFailProgram));
  return ok;
}

bool CMainDlg::WriteDataArea(int32_t mode) {
  WritingIndicator writing(*this, t::kWritingData);
  if (!TakeDataView()) {
    ShowViewUnreadable();
    return false;
  }
  const bool ok = programmer_.WriteVerifyData(mode, image_);
  if (!ok) Tell(FormatMessage(t::kDataWriteFailed, programmer_.firstFailData));
  return ok;
}

bool CMainDlg::WriteConfigArea(int32_t mode) {
  WritingIndicator writing(*this, t::kWritingConfig);
  if (!TakeUserIdView()) {
    ShowViewUnreadable();
    return false;
  }
  const bool ok = programmer_.WriteVerifyConfig(mode, image_);
  if (!ok) Tell(t::kConfigWriteFailed);
  return ok;
}

void CMainDlg::OnRead() {
  if (!PortReady() || !Confirm(t::kAskRead)) return;
  programmer_.ReadProgram(image_);
  RefreshProgramView();
  programmer_.ReadData(image_);
  RefreshDataView();
  programmer_.ReadConfig(image_);
  RefreshConfigDisplay();
  RefreshUserIdView();
  Tell(t::kReadDone);
}

void CMainDlg::OnWrite() {
  if (!PortReady() || !Confirm(t::kAskWrite)) return;
  programmer_.EraseDevice(image_.Current().devType, image_.Current().waitTERA);
  const uint32_t start = ui::TickCount();
  // Every area is written whatever the one before it gave; each reports its own failure.
  const bool program = WriteProgramArea(kWriteAfterErase);
  const bool data = WriteDataArea(kWriteAfterErase);
  const bool config = WriteConfigArea(kWriteAfterErase);
  const uint32_t end = ui::TickCount();
  if (program && data && config) Tell(FormatMessage(t::kWriteDone, ElapsedSeconds(start, end)));
}

void CMainDlg::OnProgWrite() {
  if (!PortReady() || !Confirm(t::kAskWrite)) return;
  const uint32_t start = ui::TickCount();
  const bool ok = WriteProgramArea(kWriteArea);
  const uint32_t end = ui::TickCount();
  if (ok) Tell(FormatMessage(t::kProgramWriteDone, ElapsedSeconds(start, end)));
}

void CMainDlg::OnDataWrite() {
  if (!PortReady() || !Confirm(t::kAskWrite)) return;
  if (WriteDataArea(kWriteArea)) Tell(t::kDataWriteDone);
}

void CMainDlg::OnConfWrite() {
  if (!PortReady() || !Confirm(t::kAskWrite)) return;
  if (WriteConfigArea(kWriteArea)) Tell(t::kConfigWriteDone);
}

void CMainDlg::OnVerify() {
  if (!PortReady()) return;
  // The chip is compared with the image as it stands: edits not yet written are not taken.
  if (!programmer_.WriteVerifyProgram(kVerifyOnly, image_)) Tell(t::kProgramVerifyFailed);
  if (!programmer_.WriteVerifyData(kVerifyOnly, image_)) Tell(t::kDataVerifyFailed);
  if (!programmer_.WriteVerifyConfig(kVerifyOnly, image_)) Tell(t::kConfigVerifyFailed);
  Tell(t::kVerifyDone);
}

void CMainDlg::OnErase() {
  if (!PortReady() || !Confirm(t::kAskErase)) return;
  programmer_.EraseDevice(image_.Current().devType, image_.Current().waitTERA);
  Tell(t::kEraseDone);
}
