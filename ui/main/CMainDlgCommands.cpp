// The programming commands of the main window.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "backend/PortStop.h"
#include "icsp/CalibrationTexts.h"
#include "icsp/ChipCommandTexts.h"
#include "image/ConfigExplain.h"
#include "ui/main/CMainDlg.h"
#include "ui/main/CommandProgress.h"
#include "ui/main/MainIds.h"
#include "ui/main/MainTexts.h"
#include "ui/main/OsccalEntryDlg.h"
#include "ui/platform/Platform.h"

namespace {
void Tell(std::string_view text) {
  ui::ShowMessageBox(std::string(text));
}

std::string_view WritingCaption(MemoryArea area) {
  switch (area) {
    case MemoryArea::kProgram:
      return MainText().writingProgram;
    case MemoryArea::kData:
      return MainText().writingData;
    case MemoryArea::kConfig:
      return MainText().writingConfig;
  }
  return main_texts::kTitle;
}

// A word that protects the chip locks the user out of what it holds until an erase: after the
// command's own question, the warnings tesvo-cli gives for the word and a second one.
bool ConfirmProtectingWord(const MemoryImage& image) {
  const ConfigExplanation explanation =
      ExplainConfig(image.Current(), {image.config[0], image.config[1]});
  if (!explanation.Protects()) return true;
  std::string text(MainText().protectingWord);
  for (const ConfigWarning& warning : explanation.warnings) text += "\nwarning: " + warning.text;
  text += '\n';
  text += MainText().askWriteProtectingWord;
  return ui::ShowMessageBox(text, ui::MessageButtons::OkCancel) == kIdOk;
}

// The writing caption for the length of one area write; `after` is the caption that follows.
// The progress window shows that the program works: a wait cursor would hide that its
// キャンセル can be clicked.
class WritingIndicator {
 public:
  WritingIndicator(Dialog& window, const std::string& caption, std::string after)
      : window_(window), after_(std::move(after)) {
    window_.SetWindowText(caption);
  }
  ~WritingIndicator() { window_.SetWindowText(after_); }
  WritingIndicator(const WritingIndicator&) = delete;
  WritingIndicator& operator=(const WritingIndicator&) = delete;

 private:
  Dialog& window_;
  std::string after_;
};
}  // namespace

// What the window shows while a chip command goes from area to area. A write takes each
// area's view back into the image first and keeps the caption up while the area runs, its failure
// shown with the first failing address before the caption goes back. A verify shows each failing
// area without the address. A read's views are redrawn once the whole chip has come in and been
// found sound.
class CMainDlg::CommandFeedback : public ChipCommandListener {
 public:
  CommandFeedback(CMainDlg& window, ChipCommand command) : window_(window), command_(command) {}

  bool BeforeArea(MemoryArea area) override {
    if (!WritesChip(command_)) return true;
    writing_.emplace(window_, window_.Caption(WritingCaption(area)),
                     window_.Caption(main_texts::kTitle));
    if (window_.TakeView(area)) return true;
    window_.ShowViewUnreadable();
    writing_.reset();
    return false;
  }

  void AfterArea(const AreaOutcome& area) override {
    if (command_ == ChipCommand::kRead) return;
    if (!area.ok) Tell(chip_texts::FailureText(command_, area, WritesChip(command_)));
    writing_.reset();
  }

  bool GoOnWithOtherPart(const PartMismatch& mismatch) override {
    return window_.Confirm(chip_texts::MismatchText(mismatch) +
                           std::string(MainText().askOtherPart));
  }

  CalibrationAnswer CalibrationUnknown(const ChipCalibration& read) override {
    OsccalEntryDlg entry(calibration_texts::DoubtText(read) + std::string(MainText().askOsccal),
                         read.osccal);
    entry.DoModal(&window_);
    return entry.Answer();
  }

  // A command that a stop ended leaves its area's caption behind otherwise.
  void CommandEnded() { writing_.reset(); }

 private:
  CMainDlg& window_;
  ChipCommand command_;
  std::optional<WritingIndicator> writing_;
};

bool CMainDlg::TakeView(MemoryArea area) {
  switch (area) {
    case MemoryArea::kProgram:
      return TakeProgramView();
    case MemoryArea::kData:
      return TakeDataView();
    case MemoryArea::kConfig:
      // The configuration word itself comes from the editors and is in the image already.
      return TakeUserIdView();
  }
  return false;
}

void CMainDlg::RefreshViewsOf(MemoryArea area) {
  switch (area) {
    case MemoryArea::kProgram:
      RefreshProgramView();
      break;
    case MemoryArea::kData:
      RefreshDataView();
      break;
    case MemoryArea::kConfig:
      RefreshConfigDisplay();
      RefreshUserIdView();
      break;
  }
}

ChipOutcome CMainDlg::RunChipCommand(ChipCommand command) {
  const ChipOutcome outcome = RunAndTell(command);
  if (closeAfterCommand_) {
    // The close that came while the command ran.
    closeAfterCommand_ = false;
    OnClose();
  }
  return outcome;
}

ChipOutcome CMainDlg::RunAndTell(ChipCommand command) {
  CommandFeedback feedback(*this, command);
  std::optional<ChipOutcome> ran;
  std::optional<std::string> stoppedText;
  {
    ClearPortStop();
    CommandProgress progress(*this, command, image_, clock_);
    running_ = &progress;
    programmer_.SetProgressListener(&progress);
    try {
      ran = chipCommands_.Run(command, image_, &feedback);
    } catch (const PortStopped&) {
      feedback.CommandEnded();
      stoppedText = progress.StoppedText();
    }
    programmer_.SetProgressListener(nullptr);
    running_ = nullptr;
    // The lines are at rest; the next command's writes must reach the port.
    ClearPortStop();
  }
  if (!ran) {
    // A close asked for the stop: the window goes without a word more.
    if (!closeAfterCommand_) Tell(*stoppedText);
    ChipOutcome stopped;
    stopped.ok = false;
    return stopped;
  }
  const ChipOutcome& outcome = *ran;
  if (command == ChipCommand::kRead && outcome.ok) {
    for (const MemoryArea area : {MemoryArea::kProgram, MemoryArea::kData, MemoryArea::kConfig}) {
      RefreshViewsOf(area);
    }
  }
  // Another part in the socket was named in the question the user declined.
  if (outcome.fault != ChipFault::kWrongPart) {
    if (const std::optional<std::string> fault = chip_texts::FaultText(outcome)) Tell(*fault);
  }
  const bool calibrationRead =
      outcome.fault == ChipFault::kNone && calibration_texts::ReadsCalibration(command);
  if (calibrationRead) ShowCalibrationCaption();
  if (std::optional<std::string> closing = chip_texts::ClosingText(command, outcome)) {
    // A protected chip's read is complete, but its zeros are not the chip's program.
    if (const std::optional<std::string> protection = chip_texts::ProtectionText(outcome)) {
      *closing += '\n';
      *closing += *protection;
    }
    Tell(*closing);
  }
  if (calibrationRead) {
    if (const std::optional<std::string> warning =
            calibration_texts::OsccalWarning(image_.Family(), programmer_.Calibration())) {
      Tell(*warning);
    }
  }
  return outcome;
}

void CMainDlg::ShowCalibrationCaption() {
  const std::optional<std::string> values =
      calibration_texts::ValuesText(image_.Family(), programmer_.Calibration());
  SetWindowText(Caption(values ? std::string(main_texts::kTitle) + "  " + *values
                               : std::string(main_texts::kTitle)));
}

void CMainDlg::ShowPlainCaption() {
  SetWindowText(Caption(main_texts::kTitle));
}

std::string CMainDlg::Caption(std::string_view text) const {
  std::string caption(text);
  if (!hexFileName_.empty()) caption += " - " + hexFileName_;
  if (!captionMark_.empty()) caption += " " + captionMark_;
  return caption;
}

// The buttons that run a chip command, by the question each asks before it runs.
struct CMainDlg::ChipCommandButton {
  int id;
  ChipCommand command;
  Text MainTexts::*question;  // null: runs without asking
  bool confirmsProtectingWord = false;
  bool replacesViews = false;  // a read: typed edits and the file's name go
};

namespace {
using ChipButton = CMainDlg::ChipCommandButton;

constexpr std::array kChipCommandButtons = {
    ChipButton{.id = main_ids::kRead,
               .command = ChipCommand::kRead,
               .question = &MainTexts::askRead,
               .replacesViews = true},
    ChipButton{.id = main_ids::kWrite,
               .command = ChipCommand::kWriteAll,
               .question = &MainTexts::askWrite,
               .confirmsProtectingWord = true},
    ChipButton{.id = main_ids::kProgWrite,
               .command = ChipCommand::kWriteProgram,
               .question = &MainTexts::askWrite},
    ChipButton{.id = main_ids::kDataWrite,
               .command = ChipCommand::kWriteData,
               .question = &MainTexts::askWrite},
    ChipButton{.id = main_ids::kConfWrite,
               .command = ChipCommand::kWriteConfig,
               .question = &MainTexts::askWrite,
               .confirmsProtectingWord = true},
    // The chip is compared with the image as it stands: edits not yet written are not taken.
    ChipButton{.id = main_ids::kVerify, .command = ChipCommand::kVerify, .question = nullptr},
    ChipButton{
        .id = main_ids::kErase, .command = ChipCommand::kErase, .question = &MainTexts::askErase},
};
}  // namespace

void CMainDlg::RegisterChipCommands() {
  for (const ChipCommandButton& button : kChipCommandButtons) {
    OnClicked(button.id, [this, &button] { OnChipCommandButton(button); });
  }
}

void CMainDlg::OnChipCommandButton(const ChipCommandButton& button) {
  if (!PortReady()) return;
  if (button.question != nullptr && !Confirm(MainText().*button.question)) return;
  if (button.confirmsProtectingWord && !ConfirmProtectingWord(image_)) return;
  if (button.replacesViews) {
    if (!ConfirmEditsLost()) return;
    // From here on the views are the chip's, not the file's.
    hexFileName_.clear();
    ShowPlainCaption();
  }
  RunChipCommand(button.command);
}
