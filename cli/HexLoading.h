#pragma once

#include <filesystem>

#include "cli/CliContext.h"
#include "image/MemoryImage.h"

// Loads a HEX file into `image` as the window's HEX open does and reports on the error stream
// where and why reading stopped. Returns CliExit::kOk; kOutsideDevice when the file loaded but
// words fell outside the current device (they were dropped, and a warning names the first);
// or kFileFailed when it did not load, with the image as it was. Words above 14 bits, stored as
// their 14 bits, are counted in a warning of their own.
int LoadHexFile(CliContext& context, const std::filesystem::path& path, MemoryImage& image);
