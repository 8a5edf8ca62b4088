#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "image/ReplaceFile.h"

// The whole contents of a regular file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Replaces the file's contents with `bytes` all at once: the bytes go to a temporary file
// beside it, which then takes the file's place, so a write that fails part way (disk full, a
// folder without write access) leaves the file as it was. An existing file that may not be
// written is left alone too. A symbolic link stays a link; its target gets the new contents.
// Returns false when nothing was changed. `write` fills the temporary file (see ReplaceFile).
bool ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                      FileWriter write = WriteAndClose);
