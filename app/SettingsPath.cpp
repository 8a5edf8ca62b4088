#include "app/SettingsPath.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "app/DeviceRowMerge.h"
#include "file/FileRead.h"
#include "file/ReplaceFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <climits>
#endif

#include "file/Utf8Path.h"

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
    return {{}, "the path of the running program has no folder: " + Utf8OfPath(program)};
  }
  std::filesystem::path settings = program.parent_path() / kSettingsFileName;
  if (settings.native().size() > kLongestOpenablePath) {
    return {{},
            "the settings path is longer than " + std::to_string(kLongestOpenablePath) +
                " characters, the longest this system can open: " + Utf8OfPath(settings)};
  }
  return {std::move(settings), {}};
}

std::filesystem::path SharedDataFolder(const std::filesystem::path& programFolder) {
  const std::filesystem::path prefix = programFolder.lexically_normal().parent_path();
  if (prefix.empty() || prefix == programFolder.lexically_normal()) return {};
  return prefix / "share" / "tesvo";
}

UserFolders UserFoldersOfThisProcess() {
  UserFolders user;
  if (const char* configHome = std::getenv("XDG_CONFIG_HOME")) user.configHome = configHome;
  if (const char* home = std::getenv("HOME")) user.home = home;
#ifdef _WIN32
  user.mayWrite = [](const std::filesystem::path&) { return true; };
#else
  user.mayWrite = [](const std::filesystem::path& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
  };
#endif
  return user;
}

#ifdef _WIN32
SettingsPath ChooseSettingsPath(const std::filesystem::path& program, const UserFolders&) {
  return SettingsPathBeside(program);
}
#else
namespace {

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config.
std::filesystem::path ConfigFolder(const UserFolders& user) {
  if (!user.configHome.empty() && user.configHome.front() == '/') return user.configHome;
  if (!user.home.empty()) return std::filesystem::path(user.home) / ".config";
  return {};
}

// Copies the shipped file; false, with the reason, when the copy cannot be made.
bool MakeUserCopy(const std::string& shipped, const std::filesystem::path& copy,
                  std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(copy.parent_path(), ec);
  if (ec) {
    error = "cannot make the folder " + copy.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::string reason;
  if (!ReplaceFile(copy, shipped, &reason)) {
    error = "cannot make the settings file " + copy.string() + ": " + reason;
    return false;
  }
  return true;
}

// The file the user's copy is made from: the one beside the program, else the one in the
// prefix's data folder when that is there. Empty when neither is.
std::filesystem::path ShippedSettings(const std::filesystem::path& beside) {
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(beside, ec))) return beside;
  const std::filesystem::path shared = SharedDataFolder(beside.parent_path());
  if (shared.empty()) return {};
  std::filesystem::path installed = shared / kSettingsFileName;
  if (std::filesystem::exists(std::filesystem::symlink_status(installed, ec))) return installed;
  return {};
}

}  // namespace

SettingsPath ChooseSettingsPath(const std::filesystem::path& program, const UserFolders& user) {
  SettingsPath beside = SettingsPathBeside(program);
  if (!beside.ok()) return beside;
  const std::filesystem::path shipped = ShippedSettings(beside.path);
  const bool sharedOnly = !shipped.empty() && shipped != beside.path;
  if (!sharedOnly && user.mayWrite(beside.path.parent_path())) return beside;

  const std::filesystem::path folder = ConfigFolder(user);
  if (folder.empty()) {
    const std::string why = sharedOnly ? shipped.string() + " is the installed settings file"
                                       : beside.path.parent_path().string() + " is not writable";
    return {{},
            why +
                " and neither XDG_CONFIG_HOME nor HOME names a folder for the user's own "
                "settings file"};
  }
  SettingsPath copy{.path = folder / "tesvo" / kSettingsFileName,
                    .error = {},
                    .userCopy = true,
                    .madeNow = false,
                    .shipped = shipped.empty() ? beside.path : shipped};
  std::error_code ec;
  // Without a shipped file there is nothing to copy: the missing copy is then reported as
  // any missing settings file is, and made once the shipped file is there.
  if (!std::filesystem::exists(std::filesystem::symlink_status(copy.path, ec))) {
    if (const FileBytes text = ReadFileBytes(copy.shipped); text.ok()) {
      if (!MakeUserCopy(UserCopyText(*text.bytes), copy.path, copy.error)) return {{}, copy.error};
      copy.madeNow = true;
    }
  }
  return copy;
}
#endif

SettingsPath SettingsPathOfThisProgram() {
  return ChooseSettingsPath(RunningProgramPath(), UserFoldersOfThisProcess());
}

std::string SettingsPathNotice(const SettingsPath& settings, const std::filesystem::path& program) {
  std::string notice = "settings: " + settings.path.string();
  if (!settings.userCopy) return notice;
  const std::filesystem::path shipped =
      settings.shipped.empty() ? program.parent_path() / kSettingsFileName : settings.shipped;
  if (shipped.parent_path() == program.parent_path()) {
    notice += " (the user's own copy: " + program.parent_path().string() + " is not writable";
    if (settings.madeNow) notice += "; made now from " + shipped.string();
  } else {
    notice += " (the user's own copy of the installed " + shipped.string();
    if (settings.madeNow) notice += "; made now";
  }
  return notice + ")";
}
