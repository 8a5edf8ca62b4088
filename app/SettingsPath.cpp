#include "app/SettingsPath.h"

#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <climits>
#endif

namespace {

#ifdef _WIN32
// Without a long-path manifest the file functions stop at MAX_PATH characters, the NUL included.
constexpr size_t kLongestOpenablePath = MAX_PATH - 1;
#else
constexpr size_t kLongestOpenablePath = PATH_MAX - 1;
#endif

}  // namespace

std::filesystem::path RunningProgramPath() {
#ifdef _WIN32
  // The buffer grows until the whole name fits; a cut-off name would point somewhere else.
  std::vector<wchar_t> buffer(MAX_PATH);
  while (buffer.size() <= 32768) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::filesystem::path(buffer.data(), buffer.data() + length);
    buffer.resize(buffer.size() * 2);
  }
  return {};
#else
  std::error_code ec;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : program;
#endif
}

SettingsPath SettingsPathBeside(const std::filesystem::path& program) {
  if (program.empty()) return {{}, "the path of the running program is not known"};
  if (!program.has_parent_path() || !program.has_filename()) {
    return {{}, "the path of the running program has no folder: " + program.string()};
  }
  std::filesystem::path settings = program.parent_path() / kSettingsFileName;
  if (settings.native().size() > kLongestOpenablePath) {
    return {{},
            "the settings path is longer than " + std::to_string(kLongestOpenablePath) +
                " characters, the longest this system can open: " + settings.string()};
  }
  return {std::move(settings), {}};
}

SettingsPath SettingsPathOfThisProgram() {
  return SettingsPathBeside(RunningProgramPath());
}
