#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sim/chip/ChipArea.h"
#include "sim/chip/ChipOptions.h"

// The cells of one chip: program words, data bytes and the sixteen cells of configuration
// memory at 0x2000 to 0x200F, as stored (without read-out masks or protection). Stuck cells
// keep their value through every write.
class ChipMemory {
 public:
  static constexpr uint16_t kBlankWord = 0x3FFF;
  static constexpr uint16_t kBlankByte = 0xFF;

  ChipMemory(uint32_t programWords, uint32_t dataBytes);

  uint32_t Size(ChipArea area) const;
  bool Contains(ChipArea area, uint32_t address) const;
  static uint16_t BlankValue(ChipArea area);
  static uint16_t ValueMask(ChipArea area);

  // Throws std::out_of_range for an address outside the area.
  uint16_t Get(ChipArea area, uint32_t address) const;
  // Stores the value (masked to the cell's width) unless the cell is stuck.
  void Set(ChipArea area, uint32_t address, uint16_t value);
  void Erase(ChipArea area);

  // The cell takes `cell.value` now and keeps it. False when the address is outside the area.
  bool Stick(const StuckCell& cell);

  // Whether a cell changed since the last ClearChanged.
  bool Changed() const { return changed_; }
  void ClearChanged() { changed_ = false; }

 private:
  std::vector<uint16_t>& Cells(ChipArea area);
  const std::vector<uint16_t>& Cells(ChipArea area) const;
  bool IsStuck(ChipArea area, uint32_t address) const;

  std::vector<uint16_t> program_;
  std::vector<uint16_t> data_;
  std::vector<uint16_t> config_;
  std::vector<StuckCell> stuck_;
  bool changed_ = false;
};
