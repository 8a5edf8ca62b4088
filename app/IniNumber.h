#pragma once

#include <cstdint>
#include <string_view>

// An integer value of the settings file: an optional sign, then decimal digits, or "0x"/"0X"
// and hexadecimal digits. Reading stops at the first character that is not a digit, as the
// Windows profile functions do ("12ms" reads 12, "abc" reads 0). A value beyond the 32-bit
// range reads as the nearest limit, never as a wrapped-around number.
int32_t ParseIniInt(std::string_view text);
