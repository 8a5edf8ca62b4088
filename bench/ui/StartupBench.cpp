// Start-up to the first painted window, as whole programs: this executable started again as
// the application (toolkit set-up, tesvo.ini with its device list, the simulated port, the
// main window with its views) and as a plain Qt dialog of 50 controls whose text view holds
// the same program dump. Both load the same libraries, so the difference is the program's own
// start-up. The ratio counter is the figure to watch (goal: at most 1.3).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "bench/ui/StartupChild.h"

namespace {
using Clock = std::chrono::steady_clock;

// Wall time of one run of this executable as `which`; a failed run stops the benchmark.
Clock::duration TimeChild(benchmark::State& state, const char* which) {
  const std::string flag = std::string(kStartupChildFlag) + which;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "ui_bench", flag.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    state.SkipWithError("the start-up child failed");
  }
  return Clock::now() - start;
}

void BM_StartupToFirstPaintAgainstFloorDialog(benchmark::State& state) {
  Clock::duration program{}, floor{};
  for (auto _ : state) {
    program += TimeChild(state, "main");
    floor += TimeChild(state, "floor");
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["program_ms"] = std::chrono::duration<double, std::milli>(program).count() / n;
  state.counters["floor_ms"] = std::chrono::duration<double, std::milli>(floor).count() / n;
  state.counters["ratio"] =
      std::chrono::duration<double>(program).count() / std::chrono::duration<double>(floor).count();
}
BENCHMARK(BM_StartupToFirstPaintAgainstFloorDialog)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
}  // namespace
