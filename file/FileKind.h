#pragma once

#include <filesystem>
#include <string>

// Why something that is not a regular file is refused, in words that follow the path:
// "is a directory, not a regular file".
std::string NotRegularReason(std::filesystem::file_type type);
