#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

// Writes `contents` to an open file, flushes it to the system and closes it. False when any of
// these fails (a full disk shows up at the latest in the flush); the file is closed either way.
bool WriteAndClose(std::FILE* file, std::string_view contents);

using FileWriter = bool (*)(std::FILE* file, std::string_view contents);

// Gives `target` the new contents all at once: they go to a fresh temporary file in the same
// directory, which is renamed over the target only after it was completely written and flushed.
// On any failure the temporary file is removed, the target stays as it was and the result is
// false. `write` is the step that fills the temporary file; tests substitute a failing one.
bool ReplaceFile(const std::filesystem::path& target, std::string_view contents,
                 FileWriter write = WriteAndClose);
