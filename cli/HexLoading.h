#pragma once

#include <string>
#include <string_view>

#include "cli/CliContext.h"
#include "image/MemoryImage.h"

// The name that stands for the standard input or output where a HEX file goes.
inline constexpr std::string_view kStandardStream = "-";

// Loads the HEX file named by `file` (UTF-8, as the command line gives it; "-" the standard
// input) into `image` as the window's HEX open does and reports on the error stream where and
// why reading stopped. Returns CliExit::kOk; kOutsideDevice when the file loaded but words
// fell outside the current device (they were dropped, and a warning names the first); or
// kFileFailed when it did not load, with the image as it was. Words above 14 bits, stored as
// their 14 bits, are counted in a warning of their own.
int LoadHexFile(CliContext& context, const std::string& file, MemoryImage& image);

// Saves `image` as a HEX file named by `file` ("-" the standard output, which then carries
// nothing else); false, with the reason reported and `unsaved` after it, when it could not.
bool SaveHexFile(CliContext& context, const std::string& file, const MemoryImage& image,
                 std::string_view unsaved);
