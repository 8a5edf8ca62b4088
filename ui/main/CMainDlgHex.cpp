// Opening and saving Intel HEX files.
#include <filesystem>

#include "file/Utf8Path.h"
#include "image/HexFileTexts.h"
#include "ui/main/CMainDlg.h"
#include "ui/main/MainTexts.h"
#include "ui/platform/Platform.h"

std::string CMainDlg::HexDialogFolder() const {
  std::error_code ec;
  if (!hexFolder_.empty() && std::filesystem::is_directory(std::filesystem::u8path(hexFolder_), ec))
    return hexFolder_;
  // Never the program's own folder, which the current one is when started from the menu.
  return ui::DocumentsFolder();
}

void CMainDlg::NoteHexFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::path file = std::filesystem::absolute(std::filesystem::u8path(path), ec);
  if (ec) file = std::filesystem::u8path(path);
  hexFolder_ = Utf8OfPath(file.parent_path());
  hexFileName_ = Utf8OfPath(file.filename());
  ShowPlainCaption();
}

void CMainDlg::OnHexOpen() {
  const auto path =
      ui::OpenFileDialog(this, std::string(MainText().hexFilter), "", HexDialogFolder());
  if (path) OpenHexFile(*path);
}

void CMainDlg::OnDropFiles(const std::vector<std::string>& paths) {
  if (!paths.empty()) OpenHexFile(paths.front());
}

void CMainDlg::OpenHexFile(const std::string& path) {
  // A file that fails to read leaves the image and the views as they were; one that reads
  // replaces them only once typed edits may go.
  MemoryImage loaded = image_;
  const int result = hexFile_.ReadHexFile(std::filesystem::u8path(path), loaded);
  if (result == HexResult::kCannotOpen) {
    ui::ShowMessageBox(std::string(MainText().cannotOpenFile));
    return;
  }
  if (result != HexResult::kOk && result != HexResult::kOutsideDevice) {
    ui::ShowMessageBox(std::string(MainText().failed));
    return;
  }
  if (!ConfirmEditsLost()) return;
  image_ = loaded;
  RefreshAllViews();
  NoteHexFile(path);
  if (result == HexResult::kOutsideDevice) ui::ShowMessageBox(std::string(MainText().sizeTooLarge));
  for (const std::string& note : hex_texts::LoadNotes(hexFile_)) ui::ShowMessageBox(note);
}

void CMainDlg::OnHexSave() {
  const auto path = ui::SaveFileDialog(this, std::string(MainText().hexFilter),
                                       std::string(main_texts::kHexExtension), HexDialogFolder());
  if (!path) return;
  if (!TakeProgramView() || !TakeDataView() || !TakeUserIdView()) {
    // Nothing is written from a view that could not be read in full.
    ShowViewUnreadable();
    RefreshAllViews();
    return;
  }
  // Written beside the target and renamed over it: a failed save leaves the old file intact.
  const bool saved = hexFile_.WriteHexFile(std::filesystem::u8path(*path), image_);
  RefreshAllViews();
  if (saved) NoteHexFile(*path);
  if (!saved) ui::ShowMessageBox(std::string(MainText().failed));
}
