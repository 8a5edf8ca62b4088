#pragma once

#include <optional>
#include <string>

#include "image/MemoryImage.h"
#include "sim/chip/ChipMemory.h"
#include "sim/chip/PartTable.h"

// The areas a chip command answers for.
struct AnsweredAreas {
  bool program = false;
  bool data = false;
  bool config = false;  // the user IDs and the configuration word(s)
};

// The first cell of `areas` where the simulated chip does not hold the image as the image's
// current device lays it out ("program 01a3", "user ID 2"), or nothing when it holds them all.
// What no file decides is left out: the chip's own calibration, the user-ID bits a part does
// not read back, and the configuration bits it does not implement or verify.
std::optional<std::string> FirstCellNotHeld(const PartSpec& part, const ChipMemory& chip,
                                            const MemoryImage& image, const AnsweredAreas& areas);
