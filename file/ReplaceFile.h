#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// Writes `contents` to an open file, flushes it to the system, syncs it to the disk and closes
// it. False when any of these fails (a full disk shows up at the latest in the flush); the file
// is closed either way.
bool WriteAndClose(std::FILE* file, std::string_view contents);

using FileWriter = bool (*)(std::FILE* file, std::string_view contents);

// Gives the file at `path` the new contents all at once, the one way the program replaces a
// file. The contents go to a fresh temporary file beside it, created under a name of this
// process and attempt that nothing else has (a file or a link planted under that name is never
// opened, and temporaries left by earlier runs are only stepped around); once it is completely
// written and synced it is renamed over the target.
//
// A symbolic link at `path` stays a link: the file it names gets the contents. An existing
// target that is not a regular file (a directory, FIFO, socket or device) or that is read-only
// is refused. On any failure the temporary file is removed, the target stays as it was, the
// result is false and `reason` (when given) says why in words that follow the path.
//
// `write` is the step that fills the temporary file; tests substitute a failing one.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                 std::string* reason = nullptr, FileWriter write = WriteAndClose);

// The name a temporary file beside `target` gets on this process's next attempt: the target's
// name and a suffix of this process and attempt, the name cut short where the whole would pass
// the system's limit.
std::filesystem::path NextTemporaryPath(const std::filesystem::path& target);
