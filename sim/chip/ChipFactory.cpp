/*
 * Builds a simulated chip from a part name and its options. MakePicChip looks up the part, sizes a
 * memory for it and has PrepareMemory fill that memory in layers: factory calibration, memory
 * file, stuck cells, protection bits. The order matters, since a later layer writes over an
 * earlier one, except where a cell is stuck. A failure in any layer ends in a null pointer.
 */
#include "sim/chip/ChipFactory.h"

#include "sim/chip/FactoryCalibration.h"
#include "sim/chip/MemoryFile.h"

namespace {

constexpr uint32_t kConfig1 = 0x2007;

// Returns false so that a caller can report and leave in one statement; without an `error` to
// fill, the message is dropped.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

std::string KnownPartList() {
  std::string list;
  for (const PartSpec& part : AllParts()) {
    if (!list.empty()) list += ", ";
    list += part.name;
  }
  return list;
}

std::string AreaName(ChipArea area) {
  switch (area) {
    case ChipArea::kProgram:
      return "program";
    case ChipArea::kData:
      return "data";
    case ChipArea::kConfig:
      break;
  }
  return "config";
}

bool PrepareMemory(const PartSpec& part, const SimChipOptions& options, ChipMemory& memory,
                   std::string* error) {
  // With 5 revision bits the limit is 1 << 5 = 32, so 0 to 31 pass and 32 is refused.
  if (options.revision && *options.revision >= (1u << part.revisionBits)) {
    return Fail(error, "the " + std::string(part.name) + " has " +
                           std::to_string(part.revisionBits) + " revision bits; revision " +
                           std::to_string(*options.revision) + " does not fit");
  }
  // Comes before the file is looked at, so that a newly created file already holds the
  // calibration.
  GiveFactoryCalibration(part, memory);
  if (!options.memoryFile.empty()) {
    switch (LoadMemoryFile(options.memoryFile, part, memory, error)) {
      case MemoryFileLoad::kLoaded:
        break;
      case MemoryFileLoad::kMissing:
        // The new file is saved ahead of the stuck cells and protection below, so it starts
        // without these faults.
        if (!SaveMemoryFile(options.memoryFile, part, memory, error)) return false;
        break;
      case MemoryFileLoad::kFailed:
        return false;
    }
    // Calibration goes through Set and may have raised the flag, though memory and file match at
    // this point. Changes made by the steps below count again.
    memory.ClearChanged();
  }
  for (const StuckCell& cell : options.stuckCells) {
    if (!memory.Stick(cell)) {
      return Fail(error, "stuck cell " + AreaName(cell.area) + ":" + std::to_string(cell.address) +
                             " lies outside the " + std::string(part.name) + "'s " +
                             AreaName(cell.area) + " memory");
    }
  }
  // A cleared bit means protected. For kPairs87x a blank word 0x3FFF becomes 0x0FCF, before any
  // data protection bit is taken out as well. If the configuration word is a stuck cell, Set
  // leaves it alone and the protection has no effect.
  if (options.codeProtected) {
    const FamilySpec& family = FamilyOf(part.family);
    uint16_t clear = 0;
    switch (family.protection) {
      case ProtectionScheme::kAllBits13To4:
        clear = 0x3FF0;
        break;
      case ProtectionScheme::kPairs62x:
        clear = 0x3C00;
        break;
      case ProtectionScheme::kPairs87x:
        clear = 0x3030;
        break;
      case ProtectionScheme::kBit13:
        clear = 0x2000;
        break;
      case ProtectionScheme::kOneBit:
        clear = family.codeProtectBit;
        break;
    }
    if (family.hasDataProtectBit) clear |= family.dataProtectBit;
    memory.Set(ChipArea::kConfig, kConfig1,
               static_cast<uint16_t>(memory.Get(ChipArea::kConfig, kConfig1) & ~clear));
  }
  return true;
}

}  // namespace

std::vector<std::string> KnownSimParts() {
  std::vector<std::string> names;
  for (const PartSpec& part : AllParts()) names.emplace_back(part.name);
  return names;
}

std::unique_ptr<PicChip> MakePicChip(std::string_view part, const SimChipOptions& options,
                                     std::string* error) {
  const PartSpec* spec = FindPart(part);
  if (!spec) {
    Fail(error,
         "the simulator knows no part \"" + std::string(part) + "\"; it knows " + KnownPartList());
    return nullptr;
  }
  ChipMemory memory(spec->programWords, spec->dataBytes);
  if (!PrepareMemory(*spec, options, memory, error)) return nullptr;
  return std::make_unique<PicChip>(*spec, std::move(memory), options);
}

std::unique_ptr<SimChip> MakeSimChip(std::string_view part, const SimChipOptions& options,
                                     std::string* error) {
  return MakePicChip(part, options, error);
}
