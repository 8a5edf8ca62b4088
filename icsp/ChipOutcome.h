#pragma once

#include <cstdint>
#include <optional>

// The memory areas a chip command works on, in the order it works on them.
enum class MemoryArea { kProgram, kData, kConfig };

// How one area of a command ended.
struct AreaOutcome {
  MemoryArea area = MemoryArea::kProgram;
  bool ok = true;
  // The lowest index within the area that did not read back as expected; -1 for none. The
  // configuration area records none.
  int32_t firstFail = -1;
};

// How a chip command ended: its first failing area and that area's first failing index, and
// the time it took on the programmer's clock.
struct ChipOutcome {
  bool ok = true;
  std::optional<MemoryArea> failedArea;
  int32_t firstFailAddress = -1;
  double seconds = 0;

  // Truncated, as the completion messages count them.
  long WholeSeconds() const { return static_cast<long>(seconds); }

  // Takes in one area's outcome; the first failure is the one kept.
  void Add(const AreaOutcome& area) {
    if (area.ok) return;
    if (ok) {
      failedArea = area.area;
      firstFailAddress = area.firstFail;
    }
    ok = false;
  }
};
