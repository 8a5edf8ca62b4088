// Start-up to the first painted window, as whole programs: this executable started again as
// the application (toolkit set-up, tesvo.ini with its device list, the simulated port, the
// main window with its views) and as a plain Qt dialog of 50 controls whose text view holds
// the same program dump. Both load the same libraries, so the difference is the program's own
// start-up. Each child reports the moment of its first paint; what it does after, tearing its
// window down, is no part of the start. The ratio counter is the figure to watch (goal: at
// most 1.3).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/ui/StartupChild.h"

namespace {
using Clock = std::chrono::steady_clock;

// The time from starting this executable as `which` to its first paint; a failed run stops
// the benchmark.
Clock::duration TimeChild(benchmark::State& state, const char* which) {
  const std::string flag = std::string(kStartupChildFlag) + which;
  int report[2];
  if (pipe(report) != 0) {
    state.SkipWithError("no pipe for the start-up child");
    return {};
  }
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(report[1], STDOUT_FILENO);
    close(report[0]);
    close(report[1]);
    execl("/proc/self/exe", "ui_bench", flag.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(report[1]);
  std::string said;
  char buffer[64];
  for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<size_t>(got));
  }
  close(report[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0 || said.empty()) {
    state.SkipWithError("the start-up child failed");
    return {};
  }
  const Clock::time_point painted{Clock::duration{std::strtoll(said.c_str(), nullptr, 10)}};
  return painted - start;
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
