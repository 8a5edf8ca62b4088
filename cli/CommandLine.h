#pragma once

#include <string>
#include <vector>

// The program's arguments as UTF-8, the program's name first. On Windows they come from the
// wide command line: the narrow argv of main is in the ANSI code page, which cannot hold a
// file name such as 書き込み.hex on most systems.
std::vector<std::string> Utf8Arguments(int argc, char** argv);
