#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parts of `text` where `pattern` has its placeholders ({0}, {1}, ...), by number, when
// the rest of `text` is the pattern's own words; nullopt otherwise.
std::optional<std::vector<std::string>> PartsByPattern(std::string_view pattern,
                                                       std::string_view text);

// The command-line parser's message about wrong usage, in tesvo-cli's language: told apart
// by the shapes of the parser's English messages, said again with its parts.
std::string UsageMessage(std::string_view parserMessage);
