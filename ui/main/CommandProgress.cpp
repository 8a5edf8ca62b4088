#include "ui/main/CommandProgress.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <utility>

#include "backend/PortStop.h"
#include "image/FamilyTraits.h"
#include "ui/main/CommandProgressTexts.h"
#include "ui/platform/Platform.h"

namespace {

// Events wait at most this long while a command runs: the windows repaint and キャンセル is
// seen within it, and a command on a fast port is not slowed by the toolkit.
constexpr uint32_t kPumpEveryMs = 20;

using Texts = CommandProgressTexts;

struct CommandLabel {
  ChipCommand command;
  Text Texts::*caption;  // the progress window's
  Text Texts::*leaves;   // what a stop leaves unfinished
  // A write's last area: stopped in its read-back, the chip holds the whole file.
  std::optional<ProgressArea> lastArea = {};
};

constexpr CommandLabel kCommandLabels[] = {
    {.command = ChipCommand::kWriteAll,
     .caption = &Texts::writeAllCaption,
     .leaves = &Texts::notWritten,
     .lastArea = ProgressArea::Config},
    {.command = ChipCommand::kWriteProgram,
     .caption = &Texts::writeProgramCaption,
     .leaves = &Texts::notWritten,
     .lastArea = ProgressArea::Program},
    {.command = ChipCommand::kWriteData,
     .caption = &Texts::writeDataCaption,
     .leaves = &Texts::notWritten,
     .lastArea = ProgressArea::Data},
    {.command = ChipCommand::kWriteConfig,
     .caption = &Texts::writeConfigCaption,
     .leaves = &Texts::notWritten,
     .lastArea = ProgressArea::Config},
    {.command = ChipCommand::kVerify,
     .caption = &Texts::verifyCaption,
     .leaves = &Texts::verifyUnfinished},
    {.command = ChipCommand::kRead,
     .caption = &Texts::readCaption,
     .leaves = &Texts::readUnfinished},
    {.command = ChipCommand::kErase, .caption = &Texts::eraseCaption, .leaves = &Texts::notErased},
};

struct AreaLabel {
  ProgressArea area;
  Text Texts::*name;
  bool hasAddress;
};

constexpr AreaLabel kAreaLabels[] = {
    {.area = ProgressArea::Erase, .name = &Texts::wholeChip, .hasAddress = false},
    {.area = ProgressArea::Program, .name = &Texts::programArea, .hasAddress = true},
    {.area = ProgressArea::Data, .name = &Texts::dataArea, .hasAddress = true},
    {.area = ProgressArea::Config, .name = &Texts::configArea, .hasAddress = false},
};

struct PassLabel {
  CommandPass pass;
  Text Texts::*doing;
};

constexpr PassLabel kPassLabels[] = {
    {.pass = CommandPass::kErase, .doing = &Texts::erasing},
    {.pass = CommandPass::kCheck, .doing = &Texts::checking},
    {.pass = CommandPass::kWrite, .doing = &Texts::writing},
    {.pass = CommandPass::kReadBack, .doing = &Texts::readingBack},
    {.pass = CommandPass::kVerify, .doing = &Texts::verifying},
    {.pass = CommandPass::kRead, .doing = &Texts::reading},
};

template <typename Label, typename Key, size_t N>
const Label& Find(const Label (&labels)[N], Key Label::*key, Key value) {
  for (const Label& label : labels) {
    if (label.*key == value) return label;
  }
  return labels[0];
}

const CommandLabel& LabelOf(ChipCommand command) {
  return Find(kCommandLabels, &CommandLabel::command, command);
}

std::string_view AreaName(ProgressArea area) {
  return CommandProgressText().*Find(kAreaLabels, &AreaLabel::area, area).name;
}

std::string_view PassDoing(CommandPass pass) {
  return CommandProgressText().*Find(kPassLabels, &PassLabel::pass, pass).doing;
}

// "プログラム領域 書き込み中", "チップ全体 消去中"; what the status line says before the seconds.
std::string Doing(const CommandPosition& position) {
  if (!position.Area() || !position.Pass()) return std::string(CommandProgressText().starting);
  return Fill(CommandProgressText().doing,
              {AreaName(*position.Area()), PassDoing(*position.Pass())});
}

// "プログラム領域 書き込み中  3.2秒": tenths cut, not rounded, so that the text never runs ahead.
std::string StatusText(const CommandPosition& position, double seconds) {
  char elapsed[32];
  std::snprintf(elapsed, sizeof elapsed, "%.1f", std::floor(seconds * 10 + 1e-6) / 10);
  return Doing(position) + Fill(CommandProgressText().seconds, {elapsed});
}

}  // namespace

CommandProgress::CommandProgress(Dialog& owner, ChipCommand command, const MemoryImage& image,
                                 TimeSource& clock)
    : command_(command),
      clock_(clock),
      start_(clock_.Seconds()),
      dialog_(std::string(CommandProgressText().*LabelOf(command).caption)) {
  position_.Expect(command, image.ProgramWords(), image.DataBytes());
  for (const auto& [area, writing] : {std::pair{ProgressArea::Program, &image.Family().program},
                                      std::pair{ProgressArea::Data, &image.Family().data}}) {
    if (writing->layout == AreaLayout::kLatched)
      latchWords_[static_cast<size_t>(area)] = std::max(writing->latchWords, 1);
  }
  // Without the window the command runs as it always has, frozen but whole.
  shown_ = dialog_.CreateModeless(&owner) != 0;
  if (!shown_) return;
  dialog_.SetRange(0, 100);
  dialog_.SetStatusText(std::string(CommandProgressText().starting));
  // The question just answered goes from the screen before the chip is touched.
  Pump();
}

CommandProgress::~CommandProgress() {
  Close();
}

void CommandProgress::Close() {
  if (shown_) dialog_.DestroyWindow();
  shown_ = false;
}

void CommandProgress::OnProgress(ProgressArea area, int done, int total) {
  const std::optional<ProgressArea> areaBefore = position_.Area();
  const std::optional<CommandPass> passBefore = position_.Pass();
  position_.OnProgress(area, done, total);
  const int passTotal = std::max(position_.PassTotal(), 1);
  percent_ = static_cast<int>(static_cast<int64_t>(position_.PassDone()) * 100 / passTotal);
  const bool newPass = position_.Area() != areaBefore || position_.Pass() != passBefore;
  if (newPass || ui::TickCount() - lastPumpMs_ >= kPumpEveryMs) Pump();
}

void CommandProgress::Pump() {
  lastPumpMs_ = ui::TickCount();
  if (!shown_) return;
  // Every text and the bar first, then the events: what is painted belongs together.
  if (ProgressBar* bar = dialog_.ProgressItem(CProgressDlg::kBarId)) bar->SetPos(percent_);
  dialog_.UpdatePercentText(percent_);
  if (position_.Area()) {
    const std::string status = StatusText(position_, clock_.Seconds() - start_);
    if (const Control* line = dialog_.Item(CProgressDlg::kStatusId); line && line->Text() != status)
      dialog_.SetStatusText(status);
  }
  if (dialog_.TakeCancelRequest() != 0) AskToStop();
}

void CommandProgress::AskToStop() {
  stopAsked_ = true;
  RequestPortStop(kStopByUser);
}

int CommandProgress::FirstUnwritten() const {
  const int done = position_.PassDone();
  const std::optional<ProgressArea> area = position_.Area();
  const int latch = area ? latchWords_[static_cast<size_t>(*area)] : 0;
  if (position_.Pass() != CommandPass::kWrite || latch == 0 || done == 0) return done;
  // A latch is programmed after its last location is loaded: the one being loaded is not.
  return (done - 1) / latch * latch;
}

std::string CommandProgress::StoppedText() const {
  const CommandProgressTexts& texts = CommandProgressText();
  std::string text(texts.cancelled);
  text += '\n';
  const std::optional<ProgressArea> area = position_.Area();
  const std::optional<CommandPass> pass = position_.Pass();
  if (area && pass) {
    std::string address;
    if (Find(kAreaLabels, &AreaLabel::area, *area).hasAddress) {
      char digits[16];
      std::snprintf(digits, sizeof digits, "%04x", static_cast<unsigned>(FirstUnwritten()));
      address = Fill(texts.address, {digits});
    }
    text += Fill(texts.stoppedIn, {AreaName(*area), address, PassDoing(*pass)});
  } else {
    text += texts.stoppedBeforeAreas;
  }
  text += '\n';
  const CommandLabel& label = LabelOf(command_);
  const bool allWritten = pass == CommandPass::kReadBack && area && area == label.lastArea;
  text += allWritten ? texts.writtenUnchecked : texts.*label.leaves;
  return text;
}
