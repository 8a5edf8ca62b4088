#pragma once

#include <optional>
#include <string>
#include <string_view>

// The initialisation-file format on text held in memory, as the Windows profile functions read
// it: "[section]" lines open sections, "key=value" lines inside them hold the values, section
// and key names are compared without case (ASCII), and the first of two equal sections or keys
// is the one that counts. Lines end in LF or CR LF; a UTF-8 byte-order mark is skipped; lines
// whose first non-blank character is ';' are comments. Blanks around names and values are
// ignored, and one pair of matching quotes (" or ') around a value is removed.

// The value of `key` in `section` (at most `maxLength` bytes, never cut inside a UTF-8
// sequence), or nothing when the section or the key is missing.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key, size_t maxLength);

// The stretch of `text` that the first section named `section` spans, from its section line up
// to the next section line; empty when the section is missing. FindIniValue on it gives what it
// gives on the whole text, so a reader of many keys of one section scans the text only once.
std::string_view FindIniSection(std::string_view text, std::string_view section);

// `text` with key=value set in `section`: the key's line is rewritten in place, or a new key
// line goes after the last key of the section, or a new section goes at the end. Every other
// line stays byte for byte as it was, and new lines take the text's line-end style. A value
// that would not read back as given (blanks at its ends, matching quotes) is written in quotes.
// Nothing when the names or the value cannot be stored: an empty name, blanks at a name's
// ends, a line break, '=' or a leading ';' or '[' in a key, ']' in a section name, or a value
// longer than `maxLength`.
std::optional<std::string> SetIniValue(std::string_view text, std::string_view section,
                                       std::string_view key, std::string_view value,
                                       size_t maxLength);
