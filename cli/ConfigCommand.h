#pragma once

#include "cli/CliCommands.h"
#include "image/ConfigExplain.h"
#include "image/MemoryImage.h"

// Exit status of a write that would protect the chip and was not confirmed.
namespace ConfigExit {
inline constexpr int kNotConfirmed = 9;
}  // namespace ConfigExit

// config FILE [--device D] | config --word W [--word W2] [--device D] [--gpasm]: the
// configuration word(s) told in the family's options, with warnings.
void AddConfigCommand(CliCommands& commands);

// The warnings of an explanation as error lines.
void PrintConfigWarnings(CliContext& context, const ConfigExplanation& explanation);

// Before a write of the configuration word: when the image's word protects the chip, its
// warnings, then the user's go-ahead, which `yes` gives in advance; without it a terminal on
// the input is asked, and any other input refuses. kOk to go on, kNotConfirmed to stop.
int ConfirmConfigWrite(CliContext& context, const MemoryImage& image, bool yes);
