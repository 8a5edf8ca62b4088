#pragma once

#include <filesystem>
#include <string>

// Where the settings file lives: "tesvo.ini" in the folder of the running program, whatever
// the current folder is.
struct SettingsPath {
  std::filesystem::path path;  // empty when `error` is set
  std::string error;           // why no path could be made; empty on success

  bool ok() const { return error.empty(); }
};

inline constexpr const char* kSettingsFileName = "tesvo.ini";

// The full path of the running program, or an empty path when the platform cannot tell.
std::filesystem::path RunningProgramPath();

// The settings path beside `program`. Refused when `program` has no folder part or when the
// result is longer than the platform can open.
SettingsPath SettingsPathBeside(const std::filesystem::path& program);

// The settings path beside the running program.
SettingsPath SettingsPathOfThisProgram();
