/*
 * Keeps the three areas of a chip as vectors of 16-bit cells and translates chip addresses into
 * indices. Erase and Stick write through Set, so the range check, the stuck cells, the width mask
 * and the changed flag are handled in one place.
 */
#include "sim/chip/ChipMemory.h"

#include <algorithm>
#include <stdexcept>
#include <string>

ChipMemory::ChipMemory(uint32_t programWords, uint32_t dataBytes)
    : program_(programWords, kBlankWord),
      data_(dataBytes, kBlankByte),
      config_(kConfigSpaceCells, kBlankWord) {}

uint32_t ChipMemory::Size(ChipArea area) const {
  return static_cast<uint32_t>(Cells(area).size());
}

bool ChipMemory::Contains(ChipArea area, uint32_t address) const {
  if (area == ChipArea::kConfig) {
    return address >= kConfigSpaceBase && address < kConfigSpaceBase + kConfigSpaceCells;
  }
  return address < Size(area);
}

uint16_t ChipMemory::BlankValue(ChipArea area) {
  return area == ChipArea::kData ? kBlankByte : kBlankWord;
}

uint16_t ChipMemory::ValueMask(ChipArea area) {
  // A blank cell has all its bits set, so its value doubles as the mask: 14 bits for words, 8 for
  // data.
  return BlankValue(area);
}

uint16_t ChipMemory::Get(ChipArea area, uint32_t address) const {
  if (!Contains(area, address)) {
    throw std::out_of_range("no cell at address " + std::to_string(address));
  }
  // Configuration cells are stored from index 0: address 0x2007 is index 7.
  const uint32_t index = area == ChipArea::kConfig ? address - kConfigSpaceBase : address;
  return Cells(area)[index];
}

void ChipMemory::Set(ChipArea area, uint32_t address, uint16_t value) {
  if (!Contains(area, address)) {
    throw std::out_of_range("no cell at address " + std::to_string(address));
  }
  if (IsStuck(area, address)) return;
  const uint32_t index = area == ChipArea::kConfig ? address - kConfigSpaceBase : address;
  const uint16_t masked = value & ValueMask(area);
  uint16_t& cell = Cells(area)[index];
  // Compared after masking, so writing 0x1FF to a data cell that holds 0xFF is no change.
  if (cell != masked) {
    cell = masked;
    changed_ = true;
  }
}

void ChipMemory::Erase(ChipArea area) {
  const uint32_t base = area == ChipArea::kConfig ? kConfigSpaceBase : 0;
  // Set skips stuck cells, so they survive an erase.
  for (uint32_t i = 0; i < Size(area); ++i) Set(area, base + i, BlankValue(area));
}

bool ChipMemory::Stick(const StuckCell& cell) {
  if (!Contains(cell.area, cell.address)) return false;
  // The value must go in before the cell joins the list, because Set refuses listed cells. For the
  // same reason a second Stick on one address returns true but leaves the first value.
  Set(cell.area, cell.address, cell.value);
  stuck_.push_back(cell);
  return true;
}

std::vector<uint16_t>& ChipMemory::Cells(ChipArea area) {
  switch (area) {
    case ChipArea::kProgram:
      return program_;
    case ChipArea::kData:
      return data_;
    case ChipArea::kConfig:
      break;
  }
  return config_;
}

const std::vector<uint16_t>& ChipMemory::Cells(ChipArea area) const {
  // The other overload just selects a vector and modifies nothing, so the cast spares a second
  // switch.
  return const_cast<ChipMemory*>(this)->Cells(area);
}

bool ChipMemory::IsStuck(ChipArea area, uint32_t address) const {
  return std::any_of(stuck_.begin(), stuck_.end(), [&](const StuckCell& cell) {
    return cell.area == area && cell.address == address;
  });
}
