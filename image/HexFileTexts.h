#pragma once

#include <string>
#include <vector>

#include "text/Text.h"

class HexFile;

// The HEX open's own messages, the same in the window and in tesvo-cli.
namespace hex_texts {

struct HexFileTexts {
  Text wideWords;         // {0}: the count of words
  Text droppedDataBytes;  // {0}: the count of bytes
};

extern const HexFileTexts kHexFileTextsJapanese;
extern const HexFileTexts kHexFileTextsEnglish;

// The table of the current language.
const HexFileTexts& HexFileText();

// Said once after a load that stored `count` program, user-ID or configuration words above
// 14 bits (a fill of 0xFFFF, say) as their low 14 bits.
std::string WideWordsText(int count);
// Said once after a load that left out `count` high bytes of data words that held a value.
std::string DroppedDataBytesText(int count);
// What a load that succeeded must tell the user about the file, in order; empty for none.
std::vector<std::string> LoadNotes(const HexFile& hex);
}  // namespace hex_texts
