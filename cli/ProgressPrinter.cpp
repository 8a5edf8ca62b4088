#include "cli/ProgressPrinter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/CliTexts.h"
#include "icsp/ExpectedWaits.h"

namespace {

constexpr int kBarWidth = 20;

struct AreaWord {
  ProgressArea area;
  Text CliTexts::*word;
};

constexpr AreaWord kAreaWords[] = {
    {.area = ProgressArea::Erase, .word = &CliTexts::progressErase},
    {.area = ProgressArea::Program, .word = &CliTexts::progressProgram},
    {.area = ProgressArea::Data, .word = &CliTexts::progressData},
    {.area = ProgressArea::Config, .word = &CliTexts::progressConfig},
};

struct PassWord {
  CommandPass pass;
  Text CliTexts::*word;
};

// The erase pass is told by its area alone.
constexpr PassWord kPassWords[] = {
    {.pass = CommandPass::kCheck, .word = &CliTexts::passRead},
    {.pass = CommandPass::kWrite, .word = &CliTexts::passWrite},
    {.pass = CommandPass::kReadBack, .word = &CliTexts::passReadBack},
    {.pass = CommandPass::kVerify, .word = &CliTexts::passVerify},
    {.pass = CommandPass::kRead, .word = &CliTexts::passRead},
};

std::string_view AreaName(ProgressArea area) {
  for (const AreaWord& entry : kAreaWords) {
    if (entry.area == area) return CliText().*entry.word;
  }
  return "";
}

std::string_view PassWordOf(CommandPass pass) {
  for (const PassWord& entry : kPassWords) {
    if (entry.pass == pass) return CliText().*entry.word;
  }
  return "";
}

// Whole hundredths, cut rather than rounded: the simulated clock often stops on a half
// hundredth, where the 32-bit Windows build's extended precision would round the other way.
double Hundredths(double seconds) {
  return std::floor(seconds * 100 + 1e-6) / 100;
}

}  // namespace

ProgressPrinter::ProgressPrinter(CliContext& context, const ProgrammingClock& clock,
                                 const CommandPosition& position)
    : context_(context), clock_(clock), position_(position), start_(clock.Seconds()) {}

void ProgressPrinter::Expect(const DeviceInfo& device, ChipCommand command) {
  device_ = device;
  command_ = command;
}

void ProgressPrinter::OnProgress(ProgressArea area, int, int) {
  const std::optional<CommandPass> pass = position_.Pass();
  const int total = position_.PassTotal() > 0 ? position_.PassTotal() : 1;
  const int done = position_.PassDone();
  const int percent = static_cast<int>(static_cast<int64_t>(done) * 100 / total);
  const bool live = context_.ErrorIsTerminal();
  const bool newPass = area != area_ || pass != pass_ || done == 0;
  if (newPass) passStart_ = clock_.Seconds();
  // Plain lines at each tenth; the live line at each percent.
  const int step = live ? percent : percent / 10;
  if (!newPass && step == lastStep_) return;
  area_ = area;
  pass_ = pass;
  lastStep_ = step;
  if (live) {
    PrintLive(percent, done >= total);
  } else {
    PrintPlain(percent);
  }
}

std::string ProgressPrinter::Label() const {
  std::string label(AreaName(*area_));
  if (pass_ && *pass_ != CommandPass::kErase) label += " " + std::string(PassWordOf(*pass_));
  return label;
}

void ProgressPrinter::PrintPlain(int percent) {
  char line[96];
  std::snprintf(line, sizeof line, "%s %3d%% %.2f s", Label().c_str(), percent,
                Hundredths(clock_.Seconds() - start_));
  context_.ProgressLine(line);
}

void ProgressPrinter::PrintLive(int percent, bool finished) {
  char bar[kBarWidth + 1];
  const int filled = percent * kBarWidth / 100;
  for (int i = 0; i < kBarWidth; ++i) bar[i] = i < filled ? '#' : '.';
  bar[kBarWidth] = '\0';
  // The row's waits are those of the pass that writes (or erases) the area.
  const bool waits = pass_ == CommandPass::kWrite || pass_ == CommandPass::kErase;
  const double expected = device_ && waits ? ExpectedWaitSeconds(*device_, command_, *area_) : 0.0;
  const double seconds = Hundredths(clock_.Seconds() - passStart_);
  char passSeconds[32];
  std::snprintf(passSeconds, sizeof passSeconds, "%7.2f", seconds);
  std::string time = std::string(passSeconds) + " s";
  if (expected > 0) {
    char least[32];
    std::snprintf(least, sizeof least, "%.3g", expected);
    time = Fill(CliText().progressEstimate, {passSeconds, least});
  }
  char line[160];
  std::snprintf(line, sizeof line, "%-17s [%s] %3d%% %s", Label().c_str(), bar, percent,
                time.c_str());
  context_.LiveLine(line, finished);
}
