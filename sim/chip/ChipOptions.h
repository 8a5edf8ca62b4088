#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip/ChipArea.h"

// A cell that keeps its value whatever is written or erased: a worn-out or shorted cell.
struct StuckCell {
  ChipArea area = ChipArea::kProgram;
  uint32_t address = 0;
  uint16_t value = 0;
  bool operator==(const StuckCell&) const = default;
};

// How a simulated chip is made: where its memory lives and which faults it has.
struct SimChipOptions {
  // The file that holds the chip's memory between runs; empty keeps it in memory only.
  // A missing file is created blank; a damaged one or one of another part is refused.
  std::filesystem::path memoryFile;
  // The chip comes with code and data protection switched on in its configuration word
  // (whatever the memory file holds), as a protected part from the field would.
  bool codeProtected = false;
  std::vector<StuckCell> stuckCells;
  // A part that runs its own program after a VDD-first power-up (internal oscillator, MCLR
  // off) refuses the VPP rise that finds it running; with this set, that VPP stops the
  // program for good, so that VPP dropped and raised again enters programming mode. Without
  // it the program keeps the lines until the power goes.
  bool vppStopsProgram = false;
  // Power fails at this time (ns on the programmer's clock), once: at the first call at or
  // after it that finds the chip powered.
  std::optional<int64_t> powerLossAtNs;
  // Power fails, once, as the programming or erase cycle starts that follows this many
  // started cycles (0: during the very first one).
  std::optional<int64_t> powerLossAfterCycles;
  // The revision bits of the device-ID word; the part's own when unset.
  std::optional<uint16_t> revision;
};

// Sets one option from its textual form, as a settings file gives it. Keys (case-insensitive):
//   memoryFile            a path
//   codeProtected         0/1, true/false, yes/no, on/off
//   vppStopsProgram       0/1, as codeProtected
//   stuckCell             "program:0x10=0x0000", "data:3=0x00", "config:0x2007=0x3FFF";
//                         several cells separated by ',' or ';' (each adds to the list)
//   powerLossAtUs         microseconds on the programmer's clock
//   powerLossAfterCycles  a count of cycles
//   revision              the revision bits of the device ID
// Returns false with `error` set (when given) on an unknown key or a malformed value; the
// options are then left as they were.
bool ApplySimChipOption(SimChipOptions& options, std::string_view key, std::string_view value,
                        std::string* error);
