#pragma once

#include <string>
#include <string_view>

#include "image/DumpLayout.h"
#include "image/MemoryImage.h"

// The texts of the three dump views and the configuration display, built from the image with the
// current device's sizes and addresses, and the take-back of edited view text into the image.
// Lines are separated by CR LF with no break after the last line; addresses are lower-case
// "%04x", values upper case.

// Column headings shown above the views.
inline constexpr std::string_view kProgramViewHeading =
    "         +00  +01  +02  +03  +04  +05  +06  +07  ASCII";
inline constexpr std::string_view kDataViewHeading = "        +0 +1 +2 +3 +4 +5 +6 +7  ASCII";
inline constexpr std::string_view kUserIdViewHeading = "         +00  +01  +02  +03  ASCII";

// Program words 0 to progSize - 1 in lines of kProgramDump: "0000H :", eight " XXXX" cells,
// two blanks and the characters of each word's high and low byte. A last line with fewer than
// eight words ends after its cells.
std::string BuildProgramView(const MemoryImage& image);

// Data bytes 0 to dataSize - 1 in lines of kDataDump, the same way.
std::string BuildDataView(const MemoryImage& image);

// One line of kUserIdDump: userIdBase, the four user-ID words and their characters.
std::string BuildUserIdView(const MemoryImage& image);

// "3FFFH", or "3FFF 3FFFH" when the family has two configuration words (the 16F87/88).
std::string BuildConfigDisplay(const MemoryImage& image);

// How far a take-back got: `taken` cells of `expected` were stored. A text too short for a cell
// stops the take-back there, with the cells before it stored.
struct TakeBackResult {
  int taken = 0;
  int expected = 0;
  bool Complete() const { return taken == expected; }
};

// Store the values shown in a view text into the image. Cells are read at fixed positions (the
// line stride is the length of the first line plus 2), never beyond the text. A program or
// user-ID word whose first digit is above "3" counts as "3", so no stored word exceeds 0x3FFF.
TakeBackResult TakeBackProgramView(std::string_view text, MemoryImage& image);
TakeBackResult TakeBackDataView(std::string_view text, MemoryImage& image);
TakeBackResult TakeBackUserIdView(std::string_view text, MemoryImage& image);
