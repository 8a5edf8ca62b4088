#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sim/chip/ChipArea.h"
#include "sim/chip/ChipMemory.h"
#include "sim/chip/Family.h"
#include "sim/chip/PartTable.h"

// The write latches: up to eight program words (each remembering whether it was loaded since
// the last cycle) and the data byte. A latch keeps what was last loaded into it until it is
// loaded again or programming mode ends; only entering programming mode makes it blank, so a
// programmer that loads part of a block has the stale rest of the block written with it.
struct WriteLatches {
  std::array<uint16_t, 8> words{};
  uint8_t loaded = 0;
  uint8_t dataByte = ChipMemory::kBlankByte;
  WriteLatches() { Reset(); }
  void Reset();
  void EndCycle() { loaded = 0; }
};

// A cycle that started and has not yet been judged by the next command.
struct PendingCycle {
  CycleKind kind = CycleKind::kNone;
  bool onData = false;  // the last load was Load Data for Data Memory
  uint32_t pc = 0;
  int64_t startNs = 0;
  int64_t minNs = 0;
  uint8_t endCode = 0;  // CycleRule::endCode
};

enum class CycleOutcome { kCompleted, kTooShort, kNotEnded, kInterrupted };

struct CellWrite {
  ChipArea area;
  uint32_t address;
  uint16_t value;
};

// Which program words and data bytes the configuration word protects.
struct Protection {
  uint32_t firstProtectedWord;  // program words from here to the end read as 0
  bool data;
  bool Any(uint32_t programWords) const { return data || firstProtectedWord < programWords; }
};

Protection ProtectionOf(const PartSpec& part, const FamilySpec& family, uint16_t config1);

// Maps the address counter to a cell: program memory (aliased over the part's size),
// configuration memory (0x2000-0x200F) or, above 0x200F, program memory again.
struct CodeCell {
  ChipArea area;
  uint32_t address;
};
CodeCell CodeCellAt(const PartSpec& part, uint32_t pc);
uint32_t DataAddressAt(const PartSpec& part, uint32_t pc);

// The cells a completed cycle changes and the values it leaves in them.
std::vector<CellWrite> PlanCycle(const PendingCycle& cycle, const PartSpec& part,
                                 const FamilySpec& family, const ChipMemory& memory,
                                 const WriteLatches& latches, const Protection& protection);
