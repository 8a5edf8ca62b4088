// The benchmark main of tesvo_icsp_bench. Google Benchmark's CSV reporter takes its columns
// from the first benchmark it reports and aborts at a counter a later one adds, and the write
// benchmarks, the one-word-file ones and the port-access ones count different things. So a CSV
// report (on the console or into --benchmark_out) holds every run back and writes them all at
// the end, under the counters of every run; a run leaves the column of a counter it lacks
// empty.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

namespace {

// The library marks its CSV reporter deprecated but still gives it for --benchmark_format=csv;
// this one only changes when it writes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class AllCountersCsvReporter : public benchmark::CSVReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    runs_.insert(runs_.end(), runs.begin(), runs.end());
  }
  void Finalize() override {
    if (!runs_.empty()) CSVReporter::ReportRuns(runs_);
    runs_.clear();
    CSVReporter::Finalize();
  }

 private:
  std::vector<Run> runs_;
};
#pragma GCC diagnostic pop

bool HasArgument(int argc, char** argv, std::string_view wanted) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == wanted) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool csvDisplay = HasArgument(argc, argv, "--benchmark_format=csv");
  const bool csvFile = HasArgument(argc, argv, "--benchmark_out_format=csv");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  AllCountersCsvReporter display;
  AllCountersCsvReporter file;
  benchmark::RunSpecifiedBenchmarks(csvDisplay ? &display : nullptr, csvFile ? &file : nullptr);
  benchmark::Shutdown();
  return 0;
}
