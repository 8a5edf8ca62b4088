#include "ui/dialogs/ProgressDlg.h"

#include <utility>

#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/ProgressPercent.h"
#include "ui/platform/Application.h"
#include "ui/platform/DialogFonts.h"
#include "ui/platform/Platform.h"

namespace {

DialogTemplate ProgressTemplate() {
  DialogTemplate t;
  t.id = CProgressDlg::kTemplateId;
  t.title = "Dialog";
  t.fontName = kGothicFace;
  t.pointSize = 9;
  t.width = 186;
  t.height = 79;
  t.style = DialogStyle::SystemMenu | DialogStyle::CenterOnOwner;
  t.controls = {
      {CProgressDlg::kStatusId, ControlKind::Label, std::string(DialogText().statusPlaceholder), 7,
       7, 160, 12, ControlStyle::CenterText},
      {CProgressDlg::kPercentId, ControlKind::Label, "0%", 85, 23, 18, 8, ControlStyle::None},
      {CProgressDlg::kBarId, ControlKind::ProgressBar, "", 15, 34, 154, 13, ControlStyle::Border},
      {kIdCancel, ControlKind::PushButton, std::string(DialogText().cancel), 67, 58, 50, 14,
       ControlStyle::None},
  };
  return t;
}

}  // namespace

CProgressDlg::CProgressDlg() : CProgressDlg(std::string(DialogText().calibrationCaption)) {}

CProgressDlg::CProgressDlg(std::string caption)
    : Dialog(ProgressTemplate()), caption_(std::move(caption)) {}

CProgressDlg::~CProgressDlg() {
  if (HasWindow()) DestroyWindow();
}

int CProgressDlg::CreateModeless(Dialog* owner) {
  if (owner == nullptr && Application::Instance() != nullptr)
    owner = Application::Instance()->MainWindow();
  owner_ = owner;
  if (owner_ != nullptr && owner_->IsWindowEnabled()) {
    owner_->EnableWindow(false);
    ownerDisabled_ = 1;
  }
  if (!Create(owner_)) {
    EnableOwnerAgain();
    return 0;
  }
  return 1;
}

bool CProgressDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  if (ProgressBar* bar = ProgressItem(kBarId)) {
    bar->SetRange(static_cast<int16_t>(lower_), static_cast<int16_t>(upper_));
    bar->SetStep(step_);
    bar->SetPos(lower_);
  }
  SetWindowText(caption_);
  return false;
}

void CProgressDlg::SetStatusText(const std::string& text) {
  if (Control* status = Item(kStatusId)) status->SetText(text);
}

void CProgressDlg::SetRange(int32_t lower, int32_t upper) {
  lower_ = lower;
  upper_ = upper;
  if (ProgressBar* bar = ProgressItem(kBarId))
    bar->SetRange(static_cast<int16_t>(lower), static_cast<int16_t>(upper));
}

int CProgressDlg::SetPosition(int32_t position) {
  ProcessPendingMessages();
  int previous = 0;
  if (ProgressBar* bar = ProgressItem(kBarId)) previous = bar->SetPos(position);
  UpdatePercentText(position);
  return previous;
}

int CProgressDlg::TakeCancelRequest() {
  ProcessPendingMessages();
  const int requested = cancelRequested_;
  cancelRequested_ = 0;
  return requested;
}

void CProgressDlg::ProcessPendingMessages() {
  ui::PumpMessages(this);
}

void CProgressDlg::UpdatePercentText(int32_t position) {
  Control* percent = Item(kPercentId);
  if (percent == nullptr) return;
  const std::string text = PercentText(ProgressPercent(position, lower_, upper_));
  if (percent->Text() != text) percent->SetText(text);
}

void CProgressDlg::EnableOwnerAgain() {
  if (ownerDisabled_ != 0 && owner_ != nullptr) owner_->EnableWindow(true);
  ownerDisabled_ = 0;
}

void CProgressDlg::DestroyWindow() {
  EnableOwnerAgain();
  Destroy();
}
