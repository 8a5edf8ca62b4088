#pragma once

#include <cstdint>

#include "file/FileRead.h"

// The most a file read whole may hold. The largest file the program has a use for, a HEX file
// of a full 8K-word part with comments, is well under 100 KB; anything far beyond that is a
// wrong file, and holding it whole would take memory in proportion to its size.
inline constexpr std::uintmax_t kMaxReadBytes = 4 * 1024 * 1024;

// The refusal of a file of `size` bytes, more than kMaxReadBytes.
FileBytes TooLarge(std::uintmax_t size);

// The refusal of a file that grew past kMaxReadBytes while it was being read.
FileBytes GrewTooLarge();
