#pragma once

#include <cstdint>

// The three memories of a chip as tests, faults and the memory file address them.
// Program addresses are word indices from 0; data addresses are byte indices from 0;
// configuration addresses are the chip's own, 0x2000 to 0x200F.
enum class ChipArea { kProgram, kData, kConfig };

inline constexpr uint32_t kConfigSpaceBase = 0x2000;
inline constexpr uint32_t kConfigSpaceCells = 16;
