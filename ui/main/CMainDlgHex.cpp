// Opening and saving Intel HEX files.
#include <filesystem>

#include "image/HexFileTexts.h"
#include "ui/main/CMainDlg.h"
#include "ui/main/MainTexts.h"
#include "ui/platform/Platform.h"

namespace t = main_texts;

void CMainDlg::OnHexOpen() {
  const auto path = ui::OpenFileDialog(this, std::string(t::kHexFilter), "");
  if (path) OpenHexFile(*path);
}

void CMainDlg::OpenHexFile(const std::string& path) {
  // A file that fails to read leaves the image and the views as they were; one that reads
  // replaces them only once typed edits may go.
  MemoryImage loaded = image_;
  const int result = hexFile_.ReadHexFile(std::filesystem::u8path(path), loaded);
  if (result == HexResult::kCannotOpen) {
    ui::ShowMessageBox(std::string(t::kCannotOpenFile));
    return;
  }
  if (result != HexResult::kOk && result != HexResult::kOutsideDevice) {
    ui::ShowMessageBox(std::string(t::kFailed));
    return;
  }
  if (!ConfirmEditsLost()) return;
  image_ = loaded;
  RefreshAllViews();
  if (result == HexResult::kOutsideDevice) ui::ShowMessageBox(std::string(t::kSizeTooLarge));
  for (const std::string& note : hex_texts::LoadNotes(hexFile_)) ui::ShowMessageBox(note);
}

void CMainDlg::OnHexSave() {
  const auto path =
      ui::SaveFileDialog(this, std::string(t::kHexFilter), std::string(t::kHexExtension));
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
  if (!saved) ui::ShowMessageBox(std::string(t::kFailed));
}
