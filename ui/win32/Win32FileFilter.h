#pragma once

#include <string>
#include <string_view>

// The file-dialog filter "Name|pattern|Name|pattern||" as the common dialogs take it: every
// name and pattern ended by a NUL, and the whole by one more. An entry with an empty name
// or pattern is left out; an empty filter gives an empty text (no filter at all).
std::wstring Win32FilterString(std::string_view filter);
