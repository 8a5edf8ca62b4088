// tesvo.exe's start-up under Wine against its floor, as whole programs side by side in one
// prefix: the time from the start of each process to its first shown window. tesvo.exe runs
// from a scratch copy of its build folder (tesvo.ini there starts the simulated 16F877A, 8192
// words in the program view); the floor is a plain dialog of 50 controls whose rich edit
// holds the same dump text (FloorDialog.cpp). Each round starts both once, after one round
// that warms Wine's caches; the medians and their ratio are the figures (goal: at most 1.5).
//
//   WINEPREFIX=... bash scripts/wine-run.sh win32_startup_bench.exe [--rounds=N]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/ui/win32/FirstWindow.h"

namespace {
namespace fs = std::filesystem;

// Five minutes only end a program that hangs: no busy machine comes near them.
constexpr int kHangSeconds = 300;

struct Contender {
  const char* name;
  fs::path program;
  std::wstring captionStart;  // what the first window's caption must start with
  std::vector<double> milliseconds = {};
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Narrow(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(std::max(0, size)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), narrow.data(), size,
                      nullptr, nullptr);
  return narrow;
}

// One start of `who`; false, with the reason printed, when it shows no window of its own.
bool RunOnce(Contender& who, bool counted) {
  const std::optional<FirstWindow> first =
      TimeToFirstWindow(who.program.wstring(), who.program.parent_path().wstring(), kHangSeconds);
  if (!first) {
    std::fprintf(stderr, "%s: no window shown (%s)\n", who.name, who.program.string().c_str());
    return false;
  }
  if (first->caption.rfind(who.captionStart, 0) != 0) {
    std::fprintf(stderr, "%s: its first window is \"%s\"\n", who.name,
                 Narrow(first->caption).c_str());
    return false;
  }
  if (counted) who.milliseconds.push_back(first->milliseconds);
  return true;
}

// tesvo.exe with its tesvo.ini and Help.txt, in a folder of the bench's own: what the program
// writes on closing stays out of the build folder.
fs::path CopyProgram(const fs::path& folder, const fs::path& scratch) {
  fs::create_directories(scratch);
  for (const char* file : {"tesvo.exe", "tesvo.ini", "Help.txt"}) {
    fs::copy_file(folder / file, scratch / file, fs::copy_options::overwrite_existing);
  }
  return scratch / "tesvo.exe";
}

int RoundsFrom(int argc, char** argv) {
  constexpr const char* kRounds = "--rounds=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kRounds, std::strlen(kRounds)) == 0) {
      return std::max(1, std::atoi(argv[i] + std::strlen(kRounds)));
    }
  }
  return 9;
}
}  // namespace

int main(int argc, char** argv) {
  const int rounds = RoundsFrom(argc, argv);
  const fs::path scratch =
      fs::temp_directory_path() / ("tesvo-startup-bench-" + std::to_string(GetCurrentProcessId()));
  Contender program{.name = "tesvo.exe",
                    .program = CopyProgram(fs::path(TESVO_PROGRAM_FOLDER), scratch),
                    .captionStart = L"Tesvo"};
  Contender floor{
      .name = "floor", .program = fs::path(TESVO_FLOOR_PROGRAM), .captionStart = L"Floor"};
  bool ok = RunOnce(program, false) && RunOnce(floor, false);
  for (int round = 0; ok && round < rounds; ++round) {
    ok = RunOnce(program, true) && RunOnce(floor, true);
  }
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  if (!ok) return 1;
  const double programMs = Median(program.milliseconds);
  const double floorMs = Median(floor.milliseconds);
  std::printf("start-up to the first shown window, median of %d rounds\n", rounds);
  std::printf("  tesvo.exe (16F877A, simulator)        %8.1f ms\n", programMs);
  std::printf("  floor (50 controls, same dump text)   %8.1f ms\n", floorMs);
  std::printf("  ratio                                 %8.2f\n", programMs / floorMs);
  return 0;
}
