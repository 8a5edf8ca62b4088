#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a HEX record whose line holds nothing but upper-case hexadecimal digits is, when it
// does not read as an Intel HEX record: its count and its line disagree, or it is laid out
// as INHX16 (a count of words, each word high byte first). `digits` are the line's digits
// after the record mark. Nothing when the line's length fits its count (the record is then
// Intel HEX, and any fault is its own), or when it is too short to hold a count, an address
// and a type.
std::optional<std::string> ForeignRecordLayout(std::string_view digits);
