#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths and the UTF-8 text that the settings file, the command line and the messages carry.
// A std::string given to std::filesystem::path is read in the system's narrow encoding, which
// on Windows is the ANSI code page: a folder named 書き込み would not be found. These two
// convert through UTF-8 on every system.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8OfPath(const std::filesystem::path& path);
