#pragma once

#include <string>
#include <string_view>

// Names typed by users and written in files, matched without regard to the case of ASCII
// letters; part names also with or without their leading "PIC".

// `text` with the ASCII letters in lower case; every other byte as it is.
std::string LowerAscii(std::string_view text);

// Equal but for the case of ASCII letters.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// A part name as the part tables spell it: upper case, without a leading "PIC" in any case
// ("pic16f877a" → "16F877A").
std::string CanonicalPartName(std::string_view name);

// "16F877A", "pic16f877a" and "PIC16F877A" name the same part; a name that is empty, or
// nothing but "PIC", names none.
bool SamePartName(std::string_view a, std::string_view b);
