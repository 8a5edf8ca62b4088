#pragma once

#include <optional>
#include <string>

class IniFile;

// A tesvo.ini that is there but cannot be read (a directory, FIFO, socket or device, a file
// too large, one that cannot be opened or read), in the words of both front ends. The run
// must end on it: every value would read as its default, and the messages of whatever came
// next would blame those defaults instead of the file.
struct UnreadableSettings {
  // tesvo-cli's line: "/home/u/tesvo.ini: is a directory, not a regular file; no setting can
  // be read"
  std::string english;
  // The window's message in the language of the texts: "tesvo.iniファイルの初期化失敗！", the
  // path and the reason.
  std::string window;
};

// The problem of `ini`, reading it if it was not read yet. Nothing when the file was read or
// is missing (a missing file is a file without settings and device rows).
std::optional<UnreadableSettings> FindUnreadableSettings(const IniFile& ini);
