// Benchmark main for the window: one QApplication, offscreen unless another platform is set.
// Started with --startup-child=main or --startup-child=floor it is instead one of the two
// programs whose start-up StartupBench times, and exits after its first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "bench/ui/StartupChild.h"
#include "ui/qt/QtToolkit.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kStartupChildFlag, std::strlen(kStartupChildFlag)) == 0) {
      return RunStartupChild(argv[i] + std::strlen(kStartupChildFlag), argc, argv);
    }
  }
  QApplication app(argc, argv);
  SetUpToolkit(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
