#pragma once

#include <filesystem>
#include <istream>
#include <string>

#include "sim/chip/ChipMemory.h"
#include "sim/chip/PartTable.h"

// The memory file keeps a simulated chip's cells between runs. It is text:
//
//   tesvo-simchip 1
//   part 16F877A
//   program 8192
//   0000 3FFF 3FFF ... (16 hexadecimal values a line, the line's first address in front)
//   data 256
//   0000 FF FF ...
//   config 16
//   2000 3FFF ...
//   end
//
// Every section must be complete and in this order; a file that is not exactly so (another
// part, other sizes, a value too wide for its cell, a missing "end") is refused.

enum class MemoryFileLoad { kLoaded, kMissing, kFailed };

// Fills `memory` from the file, which must be a regular file. kMissing when there is none;
// otherwise, on failure, `memory` is left as it was and `error` explains.
MemoryFileLoad LoadMemoryFile(const std::filesystem::path& file, const PartSpec& part,
                              ChipMemory& memory, std::string* error);

// The same from a stream; `name` is the file name that messages give.
bool ReadMemoryFile(std::istream& in, const std::filesystem::path& name, const PartSpec& part,
                    ChipMemory& memory, std::string* error);

// Writes the file through ReplaceFile, so that a failed write leaves the previous file whole
// and runs that share the file never share a temporary.
bool SaveMemoryFile(const std::filesystem::path& file, const PartSpec& part,
                    const ChipMemory& memory, std::string* error);
