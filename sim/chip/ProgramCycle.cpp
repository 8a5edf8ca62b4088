#include "sim/chip/ProgramCycle.h"

namespace {

constexpr uint32_t kUserIdFirst = 0x2000;
constexpr uint32_t kUserIdCount = 4;
constexpr uint32_t kConfig1 = 0x2007;
constexpr uint32_t kConfig2 = 0x2008;

bool IsConfigWord(const PartSpec& part, uint32_t address) {
  return address == kConfig1 || (address == kConfig2 && part.config2Implemented != 0);
}

bool IsCalibrationWord(const PartSpec& part, uint32_t address) {
  return address >= part.calibrationBase && address < part.calibrationBase + part.calibrationCount;
}

bool IsWritableConfigCell(const PartSpec& part, uint32_t address) {
  return (address >= kUserIdFirst && address < kUserIdFirst + kUserIdCount) ||
         IsConfigWord(part, address) || IsCalibrationWord(part, address);
}

class Planner {
 public:
  Planner(const PendingCycle& cycle, const PartSpec& part, const FamilySpec& family,
          const ChipMemory& memory, const WriteLatches& latches, const Protection& protection)
      : cycle_(cycle),
        part_(part),
        family_(family),
        memory_(memory),
        latches_(latches),
        protection_(protection) {}

  std::vector<CellWrite> Plan() {
    switch (cycle_.kind) {
      case CycleKind::kNone:
        break;
      case CycleKind::kEraseWrite:
      case CycleKind::kProgramOnly:
      case CycleKind::kRowErase:
        PlanUnitCycle();
        break;
      case CycleKind::kSetupErase:
        PlanSetupErase();
        break;
      case CycleKind::kBulkProgram:
        EraseProgram();
        if (AtConfigSpace()) EraseConfig();
        if (AtOrPastCalibration()) EraseCalibration();
        break;
      case CycleKind::kBulkData:
        EraseData();
        break;
      case CycleKind::kChipErase:
        EraseProgram();
        EraseData();
        if (AtConfigSpace()) EraseConfig();
        break;
    }
    return std::move(writes_);
  }

 private:
  bool AtConfigSpace() const { return CodeCellAt(part_, cycle_.pc).area == ChipArea::kConfig; }
  // The factory's calibration words go only with a bulk erase from their own address or
  // beyond.
  bool AtOrPastCalibration() const {
    return part_.calibrationCount != 0 && AtConfigSpace() && cycle_.pc >= part_.calibrationBase;
  }

  uint16_t Written(ChipArea area, uint32_t address, uint16_t latch, CycleKind kind) const {
    switch (kind) {
      case CycleKind::kProgramOnly:
        return memory_.Get(area, address) & latch;
      case CycleKind::kRowErase:
        return ChipMemory::BlankValue(area);
      default:
        return latch;
    }
  }

  void Put(ChipArea area, uint32_t address, uint16_t value) {
    writes_.push_back({area, address, value});
  }

  void PlanUnitCycle() {
    if (cycle_.onData) {
      if (protection_.data) return;
      const uint32_t address = DataAddressAt(part_, cycle_.pc);
      Put(ChipArea::kData, address,
          Written(ChipArea::kData, address, latches_.dataByte, cycle_.kind));
      return;
    }
    const CodeCell cell = CodeCellAt(part_, cycle_.pc);
    if (cell.area == ChipArea::kConfig) {
      PlanConfigCycle(cell.address);
    } else if (cycle_.kind == CycleKind::kRowErase) {
      PlanRowErase(cell.address);
    } else {
      PlanProgramBlock(cell.address);
    }
  }

  // All latches of the block go into program memory, loaded in this cycle or not: one not
  // loaded since programming mode began holds the blank word, any other what it was last
  // loaded with.
  void PlanProgramBlock(uint32_t address) {
    const uint32_t latchWords = LatchWordsOf(part_);
    const uint32_t block = address & ~(latchWords - 1);
    for (uint32_t i = 0; i < latchWords; ++i) {
      const uint32_t target = block + i;
      if (target >= protection_.firstProtectedWord) continue;
      Put(ChipArea::kProgram, target,
          Written(ChipArea::kProgram, target, latches_.words[i], cycle_.kind));
    }
  }

  void PlanRowErase(uint32_t address) {
    const uint32_t row = address & ~(family_.rowEraseWords - 1);
    for (uint32_t i = 0; i < family_.rowEraseWords; ++i) {
      if (row + i >= protection_.firstProtectedWord) continue;
      Put(ChipArea::kProgram, row + i, ChipMemory::kBlankWord);
    }
  }

  // Configuration memory takes the configuration words one at a time and the user IDs as
  // the loaded words of the block. Once any memory is protected, cycles there can only
  // clear bits, so that protection cannot be lifted without erasing what it protects.
  void PlanConfigCycle(uint32_t address) {
    if (cycle_.kind == CycleKind::kRowErase) {
      for (uint32_t i = 0; i < kUserIdCount; ++i) {
        Put(ChipArea::kConfig, kUserIdFirst + i, ChipMemory::kBlankWord);
      }
      return;
    }
    CycleKind kind = cycle_.kind;
    if (kind == CycleKind::kEraseWrite && protection_.Any(part_.programWords)) {
      kind = CycleKind::kProgramOnly;
    }
    const uint32_t latchWords = LatchWordsOf(part_);
    const uint32_t mask = latchWords - 1;
    if (latchWords == 1 || IsConfigWord(part_, address)) {
      if (!IsWritableConfigCell(part_, address)) return;
      Put(ChipArea::kConfig, address,
          Written(ChipArea::kConfig, address, latches_.words[address & mask], kind));
      return;
    }
    const uint32_t block = address & ~mask;
    for (uint32_t i = 0; i < latchWords; ++i) {
      const uint32_t target = block + i;
      if ((latches_.loaded & (1u << i)) == 0 || !IsWritableConfigCell(part_, target) ||
          IsConfigWord(part_, target)) {
        continue;
      }
      Put(ChipArea::kConfig, target, Written(ChipArea::kConfig, target, latches_.words[i], kind));
    }
  }

  // After the erase setup pair: at the configuration word the whole chip is erased, and
  // protection with it; elsewhere only the memory of the last load, and only when it is not
  // protected.
  void PlanSetupErase() {
    if (AtConfigSpace()) {
      EraseProgram();
      EraseData();
      EraseConfig();
    } else if (cycle_.onData) {
      if (!protection_.data) EraseData();
    } else if (protection_.firstProtectedWord >= part_.programWords) {
      EraseProgram();
    }
  }

  void EraseProgram() {
    for (uint32_t i = 0; i < part_.programWords; ++i)
      Put(ChipArea::kProgram, i, ChipMemory::kBlankWord);
  }
  void EraseData() {
    for (uint32_t i = 0; i < part_.dataBytes; ++i) Put(ChipArea::kData, i, ChipMemory::kBlankByte);
  }
  void EraseConfig() {
    for (uint32_t address = kConfigSpaceBase; address < kConfigSpaceBase + kConfigSpaceCells;
         ++address) {
      if (IsWritableConfigCell(part_, address) && !IsCalibrationWord(part_, address))
        Put(ChipArea::kConfig, address, ChipMemory::kBlankWord);
    }
  }
  void EraseCalibration() {
    for (uint32_t i = 0; i < part_.calibrationCount; ++i) {
      Put(ChipArea::kConfig, part_.calibrationBase + i, ChipMemory::kBlankWord);
    }
  }

  const PendingCycle& cycle_;
  const PartSpec& part_;
  const FamilySpec& family_;
  const ChipMemory& memory_;
  const WriteLatches& latches_;
  const Protection& protection_;
  std::vector<CellWrite> writes_;
};

uint32_t UpperPortion(uint32_t words, uint32_t fromTop) {
  return fromTop >= words ? 0 : words - fromTop;
}

}  // namespace

void WriteLatches::Reset() {
  words.fill(ChipMemory::kBlankWord);
  loaded = 0;
  dataByte = ChipMemory::kBlankByte;
}

Protection ProtectionOf(const PartSpec& part, const FamilySpec& family, uint16_t config1) {
  const uint32_t words = part.programWords;
  Protection protection{words, false};
  switch (family.protection) {
    case ProtectionScheme::kAllBits13To4:
      if ((config1 & 0x3FF0) != 0x3FF0) protection = {0, true};
      return protection;
    case ProtectionScheme::kPairs62x: {
      // Both pairs must say the same; a 0 in either one counts.
      const unsigned cp = ((config1 >> 12) & 3u) & ((config1 >> 10) & 3u);
      if (cp == 2) protection.firstProtectedWord = words > 0x400 ? 0x400 : words;
      if (cp == 1) protection.firstProtectedWord = 0x200;
      if (cp == 0) protection.firstProtectedWord = 0;
      break;
    }
    case ProtectionScheme::kPairs87x: {
      const unsigned cp = ((config1 >> 12) & 3u) & ((config1 >> 4) & 3u);
      if (cp == 2) protection.firstProtectedWord = UpperPortion(words, 256);
      if (cp == 1) protection.firstProtectedWord = words / 2;
      if (cp == 0) protection.firstProtectedWord = 0;
      break;
    }
    case ProtectionScheme::kBit13:
      if ((config1 & 0x2000) == 0) protection.firstProtectedWord = 0;
      break;
    case ProtectionScheme::kOneBit:
      if ((config1 & family.codeProtectBit) == 0) protection.firstProtectedWord = 0;
      break;
  }
  protection.data = family.hasDataProtectBit && (config1 & family.dataProtectBit) == 0;
  return protection;
}

CodeCell CodeCellAt(const PartSpec& part, uint32_t pc) {
  if (pc >= kConfigSpaceBase && pc < kConfigSpaceBase + kConfigSpaceCells) {
    return {ChipArea::kConfig, pc};
  }
  return {ChipArea::kProgram, pc & (part.programWords - 1)};
}

uint32_t DataAddressAt(const PartSpec& part, uint32_t pc) {
  return pc & (part.dataBytes - 1);
}

std::vector<CellWrite> PlanCycle(const PendingCycle& cycle, const PartSpec& part,
                                 const FamilySpec& family, const ChipMemory& memory,
                                 const WriteLatches& latches, const Protection& protection) {
  return Planner(cycle, part, family, memory, latches, protection).Plan();
}
