// Refreshing the 8192-word program view, against setting the same text into a bare control.
// The ratio counter is the figure to watch (goal: at most 1.3).
#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <chrono>

#include "bench/ui/BenchWindow.h"
#include "image/DumpViews.h"
#include "ui/main/CMainDlg.h"

namespace {
using Clock = std::chrono::steady_clock;

void BM_ProgramViewRefreshAgainstBareControl(benchmark::State& state) {
  BenchSettings settings;
  IniFile ini(settings.Path());
  auto backend = MakeBenchBackend();
  CMainDlg window(ini, backend->Io(), backend->Time());
  window.Create(nullptr);

  // The bare control gets the same two texts the view alternates between.
  QPlainTextEdit bare;
  bare.setFont(static_cast<QWidget*>(window.NativeHandle())->font());
  bare.resize(540, 200);
  bare.show();
  MemoryImage image = window.Image();
  image.program[0] = 0x0000;
  const QString textA = QString::fromStdString(BuildProgramView(image));
  image.program[0] = 0x3FFF;
  const QString textB = QString::fromStdString(BuildProgramView(image));

  Clock::duration refresh{}, plain{};
  uint16_t word = 0;
  for (auto _ : state) {
    // A changed word, so the exchange really rewrites the control.
    window.Image().program[0] = word;
    word = word == 0 ? 0x3FFF : 0;
    const auto t0 = Clock::now();
    window.RefreshProgramView();
    const auto t1 = Clock::now();
    bare.setPlainText(word == 0 ? textB : textA);
    const auto t2 = Clock::now();
    refresh += t1 - t0;
    plain += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["refresh_ms"] = std::chrono::duration<double, std::milli>(refresh).count() / n;
  state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(plain).count() / n;
  state.counters["ratio"] =
      std::chrono::duration<double>(refresh).count() / std::chrono::duration<double>(plain).count();
  window.Destroy();
}
BENCHMARK(BM_ProgramViewRefreshAgainstBareControl)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace
