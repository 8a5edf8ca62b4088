#pragma once

#include <string>

// The HEX open's own messages, the same in the window and in tesvo-cli.
namespace hex_texts {
// Said once after a load that stored `count` program, user-ID or configuration words above
// 14 bits (a fill of 0xFFFF, say) as their low 14 bits.
std::string WideWordsText(int count);
}  // namespace hex_texts
