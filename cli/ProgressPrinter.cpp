#include "cli/ProgressPrinter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "icsp/ExpectedWaits.h"

namespace {

constexpr int kBarWidth = 20;

const char* AreaName(ProgressArea area) {
  switch (area) {
    case ProgressArea::Erase:
      return "erase";
    case ProgressArea::Program:
      return "program";
    case ProgressArea::Data:
      return "data";
    case ProgressArea::Config:
      return "config";
  }
  return "";
}

}  // namespace

ProgressPrinter::ProgressPrinter(CliContext& context, const ProgrammingClock& clock)
    : context_(context), clock_(clock), start_(clock.Seconds()) {}

void ProgressPrinter::Expect(const DeviceInfo& device, ChipCommand command) {
  device_ = device;
  command_ = command;
}

void ProgressPrinter::OnProgress(ProgressArea area, int done, int total) {
  const int percent = static_cast<int>(static_cast<int64_t>(done) * 100 / total);
  const bool live = context_.ErrorIsTerminal();
  // Plain lines at each tenth; the live line at each percent.
  const int step = live ? percent : percent / 10;
  if (area == area_ && step == lastStep_) return;
  area_ = area;
  lastStep_ = step;
  // Whole hundredths, cut rather than rounded: the simulated clock often stops on a half
  // hundredth, where the 32-bit Windows build's extended precision would round the other way.
  const double seconds = std::floor((clock_.Seconds() - start_) * 100 + 1e-6) / 100;
  if (live) {
    PrintLive(area, percent, seconds, done >= total);
  } else {
    PrintPlain(area, percent, seconds);
  }
}

void ProgressPrinter::PrintPlain(ProgressArea area, int percent, double seconds) {
  char line[64];
  std::snprintf(line, sizeof line, "%s %3d%% %.2f s", AreaName(area), percent, seconds);
  context_.Error(line);
}

void ProgressPrinter::PrintLive(ProgressArea area, int percent, double seconds, bool finished) {
  char bar[kBarWidth + 1];
  const int filled = percent * kBarWidth / 100;
  for (int i = 0; i < kBarWidth; ++i) bar[i] = i < filled ? '#' : '.';
  bar[kBarWidth] = '\0';
  const double expected = device_ ? ExpectedWaitSeconds(*device_, command_, area) : 0.0;
  char line[128];
  if (expected > 0) {
    std::snprintf(line, sizeof line, "%-7s [%s] %3d%% %7.2f s of ~%.2f s", AreaName(area), bar,
                  percent, seconds, expected);
  } else {
    std::snprintf(line, sizeof line, "%-7s [%s] %3d%% %7.2f s", AreaName(area), bar, percent,
                  seconds);
  }
  context_.LiveLine(line, finished);
}
