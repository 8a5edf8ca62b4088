#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The command name a mistyped one most likely meant: the closest by edits (a letter inserted,
// dropped, changed, or two neighbours swapped), when it is close enough that the guess helps;
// nothing for a word that is far from every name. The first of equally close names wins.
std::optional<std::string> NearestCommand(std::string_view typed,
                                          std::span<const std::string> names);

// The edits between `a` and `b`, a swap of two neighbours counting as one.
int EditDistance(std::string_view a, std::string_view b);
