// The four views of the main window: rebuilt from the image, and taken back into it.
#include <utility>

#include "image/DumpViews.h"
#include "ui/main/CMainDlg.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTexts.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Platform.h"

using namespace main_ids;

void CMainDlg::ShowRebuiltView(int id, const std::string& text) {
  // The exchange leaves a control alone when it already shows the text; a view rebuilt from
  // the image is rewritten all the same, so that edits which left the text as it was lose
  // their red too: what the view shows now is what the image holds.
  if (Control* view = Item(id)) view->SetText(text);
  settledText_[id] = text;
  UpdateData(false);
}

void CMainDlg::RefreshProgramView() {
  ui::WaitCursor wait;
  programText_ = BuildProgramView(image_);
  ShowRebuiltView(kProgramView, programText_);
}

void CMainDlg::RefreshDataView() {
  dataText_ = BuildDataView(image_);
  ShowRebuiltView(kDataView, dataText_);
}

void CMainDlg::RefreshUserIdView() {
  ui::WaitCursor wait;
  userIdText_ = BuildUserIdView(image_);
  ShowRebuiltView(kUserIdView, userIdText_);
}

void CMainDlg::RefreshConfigDisplay() {
  if (Control* display = Item(kConfigDisplay)) display->SetText(BuildConfigDisplay(image_));
}

void CMainDlg::RefreshAllViews() {
  RefreshProgramView();
  RefreshDataView();
  RefreshConfigDisplay();
  RefreshUserIdView();
}

bool CMainDlg::TakeProgramView() {
  UpdateData(true);
  settledText_[kProgramView] = programText_;
  return TakeBackProgramView(programText_, image_).Complete();
}

bool CMainDlg::TakeDataView() {
  UpdateData(true);
  settledText_[kDataView] = dataText_;
  return TakeBackDataView(dataText_, image_).Complete();
}

bool CMainDlg::TakeUserIdView() {
  UpdateData(true);
  settledText_[kUserIdView] = userIdText_;
  return TakeBackUserIdView(userIdText_, image_).Complete();
}

void CMainDlg::ShowViewUnreadable() {
  ui::ShowMessageBox(std::string(MainText().viewUnreadable));
}

bool CMainDlg::EditsPending() {
  UpdateData(true);
  for (const auto& [id, text] : {std::pair<int, const std::string&>{kProgramView, programText_},
                                 {kDataView, dataText_},
                                 {kUserIdView, userIdText_}}) {
    if (text != settledText_[id]) return true;
  }
  return false;
}

bool CMainDlg::ConfirmEditsLost() {
  return !EditsPending() || Confirm(MainText().askDropEdits);
}
