#pragma once

#include <cstdint>

// Whole seconds between two readings of the millisecond tick counter. Unsigned arithmetic
// keeps the difference right across a wrap of the counter between the readings.
constexpr long ElapsedSeconds(uint32_t startTicks, uint32_t endTicks) {
  return static_cast<long>((endTicks - startTicks) / 1000u);
}
