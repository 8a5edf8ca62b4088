#pragma once

#include <cstdint>
#include <string_view>

// The value of a run of hexadecimal digits, most significant first; an empty run gives 0.
// Only "0" to "9" and "A" to "F" give meaningful values: callers pass digits they validated or
// wrote themselves. Any other character still yields a defined value (its code minus 55, or
// minus "0" for characters up to "9", is ORed in at its place), and digits beyond the eighth from
// the right fall off the 32-bit result.
uint32_t ParseHex(std::string_view digits);
