#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "tests/image/FreshTestDirectory.h"

// srecord's independent view of HEX files, to check the reader and writer against.

// The bytes of a HEX file by byte address, as srec_cat reads it.
std::map<uint32_t, uint8_t> SrecBytes(const std::filesystem::path& hexFile);

// The bytes of a hex dump written by srec_cat -hex_dump.
std::map<uint32_t, uint8_t> ParseSrecDump(const std::filesystem::path& dumpFile);

// srec_info's exit status for a HEX file (0 when it accepts it) and its output.
int SrecInfo(const std::filesystem::path& hexFile, std::string& output);
