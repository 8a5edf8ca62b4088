// The four views of the main window: rebuilt from the image, and taken back into it.
#include "image/DumpViews.h"
#include "ui/main/CMainDlg.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTexts.h"
#include "ui/platform/Platform.h"

using namespace main_ids;

void CMainDlg::RefreshProgramView() {
  ui::WaitCursor wait;
  programText_ = BuildProgramView(image_);
  UpdateData(false);
}

void CMainDlg::RefreshDataView() {
  dataText_ = BuildDataView(image_);
  UpdateData(false);
}

void CMainDlg::RefreshUserIdView() {
  ui::WaitCursor wait;
  // Passing through blanks rewrites the control even when the line did not change, which
  // drops the colour of edits typed over it.
  userIdText_ = "       ";
  UpdateData(false);
  userIdText_ = BuildUserIdView(image_);
  UpdateData(false);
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
  return TakeBackProgramView(programText_, image_).Complete();
}

bool CMainDlg::TakeDataView() {
  UpdateData(true);
  return TakeBackDataView(dataText_, image_).Complete();
}

bool CMainDlg::TakeUserIdView() {
  UpdateData(true);
  return TakeBackUserIdView(userIdText_, image_).Complete();
}

void CMainDlg::ShowViewUnreadable() {
  ui::ShowMessageBox(std::string(main_texts::kViewUnreadable));
}
