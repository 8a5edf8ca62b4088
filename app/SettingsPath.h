#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Where the settings file lives: "tesvo.ini" in the folder of the running program, whatever
// the current folder is. On Linux a program installed where its user may not write (a system
// package), or one whose shipped files sit in the prefix's data folder (share/tesvo beside
// bin/), uses the user's own copy instead: tesvo.ini in the folder "tesvo" of the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config), made from the shipped file the
// first time, without its device rows, which keep coming from the shipped file.
struct SettingsPath {
  std::filesystem::path path;  // empty when `error` is set
  std::string error;           // why no path could be made; empty on success
  bool userCopy = false;       // `path` is the user's own copy
  bool madeNow = false;        // the user's copy was made by this call
  // For the user's copy, the shipped file it is made from, beside the program or in the
  // prefix's data folder: its device rows come first, so that those an update brings reach
  // the user (DeviceDatabase).
  std::filesystem::path shipped = {};

  bool ok() const { return error.empty(); }
};

inline constexpr const char* kSettingsFileName = "tesvo.ini";

// The folder an installed program's shipped data files (tesvo.ini, Help.txt) sit in when they
// are not beside it: share/tesvo of the prefix whose bin/ holds the program. Empty for a
// program folder without a parent.
std::filesystem::path SharedDataFolder(const std::filesystem::path& programFolder);

// The full path of the running program, or an empty path when the platform cannot tell.
std::filesystem::path RunningProgramPath();

// The settings path beside `program`. Refused when `program` has no folder part or when the
// result is longer than the platform can open.
SettingsPath SettingsPathBeside(const std::filesystem::path& program);

// What the choice of the user's copy depends on.
struct UserFolders {
  std::string configHome;  // $XDG_CONFIG_HOME; only an absolute path counts
  std::string home;        // $HOME
  // Whether this user may create files in `folder`; tests give their own answer, since
  // permission bits do not bind root.
  std::function<bool(const std::filesystem::path& folder)> mayWrite;
};

// The environment and access(2) of this process.
UserFolders UserFoldersOfThisProcess();

// The settings path of `program`: beside it, unless (on Linux) its folder is not writable or
// the shipped file sits in SharedDataFolder instead of beside it; then the user's copy, made
// from the shipped file when it does not exist yet (an existing copy is never touched).
// Refused when neither $XDG_CONFIG_HOME nor $HOME names a folder, or the copy cannot be made.
SettingsPath ChooseSettingsPath(const std::filesystem::path& program, const UserFolders& user);

// The settings path of the running program, as ChooseSettingsPath gives it for this process.
SettingsPath SettingsPathOfThisProgram();

// "settings: PATH", for a user's copy followed by why it is used and, when it was just made,
// from which file.
std::string SettingsPathNotice(const SettingsPath& settings, const std::filesystem::path& program);
