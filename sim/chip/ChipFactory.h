#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/SimChip.h"
#include "sim/chip/ChipOptions.h"
#include "sim/chip/PicChip.h"

// The parts the simulator knows, by their canonical names ("16F84A", "16F877A", ...), in the
// order of the device list.
std::vector<std::string> KnownSimParts();

// Makes the simulated chip of `part` ("16F877A", "pic16f877a", "PIC16F877A": case is ignored,
// the leading "PIC" is optional). Returns null with `error` set (when given) for a part the
// simulator does not know or a memory file that cannot be used.
std::unique_ptr<SimChip> MakeSimChip(std::string_view part, const SimChipOptions& options,
                                     std::string* error);

// The same, as the concrete chip whose memory tests can inspect and change.
std::unique_ptr<PicChip> MakePicChip(std::string_view part, const SimChipOptions& options,
                                     std::string* error);
