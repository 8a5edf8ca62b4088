#include "sim/chip/PartTable.h"

#include <array>
#include <optional>

#include "image/NameMatch.h"
#include "sim/chip/Family.h"

namespace {

using enum ChipFamily;

constexpr uint32_t Bit(uint8_t code) {
  return uint32_t{1} << code;
}

// What every part of a family is unless its row says otherwise.
struct PartDefaults {
  ChipFamily family;
  uint8_t revisionBits = 5;
  // Revisions are small non-zero values so that a reader which keeps the revision bits is
  // caught.
  uint16_t revision;
  uint16_t config1Implemented;
  uint16_t config2Implemented = 0;
  uint32_t calibrationBase = 0;
  uint32_t calibrationCount = 0;
};

constexpr PartDefaults kDefaults[] = {
    {.family = kF84, .revision = 1, .config1Implemented = 0x3FFF},
    {.family = kF62x, .revision = 3, .config1Implemented = 0x3DFF},
    // 8 is a revision seen on real 16F628A chips.
    {.family = kF62xA, .revision = 8, .config1Implemented = 0x21FF},
    {.family = kF87x, .revision = 6, .config1Implemented = 0x3BFF},
    {.family = kF87xA, .revisionBits = 4, .revision = 4, .config1Implemented = 0x2FCF},
    {.family = kF8788,
     .revision = 0x11,
     .config1Implemented = 0x3FFF,
     .config2Implemented = 0x0003},
    // 0x2007 of the 12F629 family holds the band-gap bits 13:12 beside the user's bits 8:0.
    {.family = kF629, .revision = 4, .config1Implemented = 0x31FF},
    {.family = kF6xx,
     .revision = 3,
     .config1Implemented = 0x0FFF,
     .calibrationBase = 0x2008,
     .calibrationCount = 1},
    {.family = kF88x,
     .revision = 3,
     .config1Implemented = 0x3FFF,
     .config2Implemented = 0x0700,
     .calibrationBase = 0x2009,
     .calibrationCount = 1},
    // The 16F818/819 have four revision bits (DEVID bit 4 is 0 on both).
    {.family = kF81x, .revisionBits = 4, .revision = 3, .config1Implemented = 0x3FFF},
    {.family = kF716, .revision = 2, .config1Implemented = 0x20CF},
    {.family = kF7x, .revision = 2, .config1Implemented = 0x005F},
    {.family = kF7x7, .revision = 2, .config1Implemented = 0x39FF, .config2Implemented = 0x0043},
};

constexpr bool InFamilyOrder() {
  for (size_t i = 0; i < std::size(kDefaults); ++i) {
    if (static_cast<size_t>(kDefaults[i].family) != i) return false;
  }
  return std::size(kDefaults) == static_cast<size_t>(ChipFamily::kF7x7) + 1;
}
static_assert(InFamilyOrder(), "the defaults are indexed by ChipFamily");

// One part as the table spells it: the fields left out are its family's defaults.
struct PartRow {
  std::string_view name;
  ChipFamily family;
  uint16_t deviceId = 0;
  uint32_t words;  // of program memory
  uint32_t dataBytes = 0;
  std::optional<uint8_t> revisionBits = std::nullopt;
  std::optional<uint16_t> revision = std::nullopt;
  std::optional<uint16_t> config1Implemented = std::nullopt;
  std::optional<uint32_t> calibrationCount = std::nullopt;
  uint32_t missingCommands = 0;
  uint32_t latchWords = 0;
  int64_t minCycleNs = 0;
};

// The 16F84 has no device ID, no Begin Programming Only and no bulk erase commands; the
// 16F84A added them.
constexpr uint32_t kMissingOn16F84 = Bit(0x09) | Bit(0x0B) | Bit(0x18);

// DS30072B gives the 16F84 20 ms for Begin Erase/Programming, the erase after the setup pair
// included; the 16F84A's DS30262 is faster.
constexpr int64_t k16F84CycleNs = 20'000'000;

// The 12F635, 16F636 and 16F639 have the wake-up reset bit 12 and two calibration words.
constexpr uint16_t kWakeUpConfig1 = 0x1FFF;

constexpr PartRow kRows[] = {
    {.name = "16F84",
     .family = kF84,
     .words = 1024,
     .dataBytes = 64,
     .revisionBits = 0,
     .revision = 0,
     .missingCommands = kMissingOn16F84,
     .minCycleNs = k16F84CycleNs},
    {.name = "16F84A", .family = kF84, .deviceId = 0x0560, .words = 1024, .dataBytes = 64},
    {.name = "16F627", .family = kF62x, .deviceId = 0x07A0, .words = 1024, .dataBytes = 128},
    {.name = "16F628", .family = kF62x, .deviceId = 0x07C0, .words = 2048, .dataBytes = 128},
    {.name = "16F627A", .family = kF62xA, .deviceId = 0x1040, .words = 1024, .dataBytes = 128},
    {.name = "16F628A", .family = kF62xA, .deviceId = 0x1060, .words = 2048, .dataBytes = 128},
    {.name = "16F648A",
     .family = kF62xA,
     .deviceId = 0x1100,
     .words = 4096,
     .dataBytes = 256,
     .revision = 1},
    {.name = "16F870",
     .family = kF87x,
     .deviceId = 0x0D00,
     .words = 2048,
     .dataBytes = 64,
     .revision = 2},
    {.name = "16F871",
     .family = kF87x,
     .deviceId = 0x0D20,
     .words = 2048,
     .dataBytes = 64,
     .revision = 2},
    {.name = "16F872",
     .family = kF87x,
     .deviceId = 0x08E0,
     .words = 2048,
     .dataBytes = 64,
     .revision = 2},
    {.name = "16F873", .family = kF87x, .deviceId = 0x0960, .words = 4096, .dataBytes = 128},
    {.name = "16F874", .family = kF87x, .deviceId = 0x0920, .words = 4096, .dataBytes = 128},
    {.name = "16F876", .family = kF87x, .deviceId = 0x09E0, .words = 8192, .dataBytes = 256},
    {.name = "16F877", .family = kF87x, .deviceId = 0x09A0, .words = 8192, .dataBytes = 256},
    {.name = "16F873A", .family = kF87xA, .deviceId = 0x0E40, .words = 4096, .dataBytes = 128},
    {.name = "16F874A", .family = kF87xA, .deviceId = 0x0E60, .words = 4096, .dataBytes = 128},
    {.name = "16F876A", .family = kF87xA, .deviceId = 0x0E00, .words = 8192, .dataBytes = 256},
    {.name = "16F877A", .family = kF87xA, .deviceId = 0x0E20, .words = 8192, .dataBytes = 256},
    {.name = "16F87", .family = kF8788, .deviceId = 0x0720, .words = 4096, .dataBytes = 256},
    {.name = "16F88", .family = kF8788, .deviceId = 0x0760, .words = 4096, .dataBytes = 256},
    {.name = "12F629", .family = kF629, .deviceId = 0x0F80, .words = 1024, .dataBytes = 128},
    {.name = "12F675", .family = kF629, .deviceId = 0x0FC0, .words = 1024, .dataBytes = 128},
    {.name = "16F630", .family = kF629, .deviceId = 0x10C0, .words = 1024, .dataBytes = 128},
    {.name = "16F676", .family = kF629, .deviceId = 0x10E0, .words = 1024, .dataBytes = 128},
    {.name = "12F683", .family = kF6xx, .deviceId = 0x0460, .words = 2048, .dataBytes = 256},
    {.name = "16F684", .family = kF6xx, .deviceId = 0x1080, .words = 2048, .dataBytes = 256},
    {.name = "16F688", .family = kF6xx, .deviceId = 0x1180, .words = 4096, .dataBytes = 256},
    {.name = "16F631", .family = kF6xx, .deviceId = 0x1420, .words = 1024, .dataBytes = 128},
    {.name = "16F677", .family = kF6xx, .deviceId = 0x1440, .words = 2048, .dataBytes = 256},
    {.name = "16F685", .family = kF6xx, .deviceId = 0x04A0, .words = 4096, .dataBytes = 256},
    {.name = "16F687", .family = kF6xx, .deviceId = 0x1320, .words = 2048, .dataBytes = 256},
    {.name = "16F689", .family = kF6xx, .deviceId = 0x1340, .words = 4096, .dataBytes = 256},
    {.name = "16F690", .family = kF6xx, .deviceId = 0x1400, .words = 4096, .dataBytes = 256},
    {.name = "12F635",
     .family = kF6xx,
     .deviceId = 0x0FA0,
     .words = 1024,
     .dataBytes = 128,
     .config1Implemented = kWakeUpConfig1,
     .calibrationCount = 2},
    {.name = "16F636",
     .family = kF6xx,
     .deviceId = 0x10A0,
     .words = 2048,
     .dataBytes = 256,
     .config1Implemented = kWakeUpConfig1,
     .calibrationCount = 2},
    {.name = "16F639",
     .family = kF6xx,
     .deviceId = 0x10A0,
     .words = 2048,
     .dataBytes = 256,
     .config1Implemented = kWakeUpConfig1,
     .calibrationCount = 2},
    // The sources differ on the 16F882/883/884 latch (4 or 8 words): four, so that a programmer
    // writing eight words at once on them is caught.
    {.name = "16F882",
     .family = kF88x,
     .deviceId = 0x2000,
     .words = 2048,
     .dataBytes = 128,
     .latchWords = 4},
    {.name = "16F883",
     .family = kF88x,
     .deviceId = 0x2020,
     .words = 4096,
     .dataBytes = 256,
     .latchWords = 4},
    {.name = "16F884",
     .family = kF88x,
     .deviceId = 0x2040,
     .words = 4096,
     .dataBytes = 256,
     .latchWords = 4},
    {.name = "16F886", .family = kF88x, .deviceId = 0x2060, .words = 8192, .dataBytes = 256},
    {.name = "16F887", .family = kF88x, .deviceId = 0x2080, .words = 8192, .dataBytes = 256},
    {.name = "16F818", .family = kF81x, .deviceId = 0x04C0, .words = 1024, .dataBytes = 128},
    {.name = "16F819", .family = kF81x, .deviceId = 0x04E0, .words = 2048, .dataBytes = 256},
    {.name = "16F716", .family = kF716, .deviceId = 0x1140, .words = 2048},
    {.name = "16F72", .family = kF7x, .deviceId = 0x00A0, .words = 2048, .revision = 4},
    {.name = "16F73", .family = kF7x, .deviceId = 0x0600, .words = 4096},
    {.name = "16F74", .family = kF7x, .deviceId = 0x0620, .words = 4096},
    {.name = "16F76", .family = kF7x, .deviceId = 0x0640, .words = 8192},
    {.name = "16F77", .family = kF7x, .deviceId = 0x0660, .words = 8192},
    {.name = "16F737", .family = kF7x7, .deviceId = 0x0BA0, .words = 4096},
    {.name = "16F747", .family = kF7x7, .deviceId = 0x0BE0, .words = 4096},
    {.name = "16F767", .family = kF7x7, .deviceId = 0x0EA0, .words = 8192},
    {.name = "16F777", .family = kF7x7, .deviceId = 0x0DE0, .words = 8192},
};

constexpr PartSpec Resolved(const PartRow& row) {
  const PartDefaults& defaults = kDefaults[static_cast<size_t>(row.family)];
  return PartSpec{
      .name = row.name,
      .family = row.family,
      .deviceId = row.deviceId,
      .revisionBits = row.revisionBits.value_or(defaults.revisionBits),
      .revision = row.revision.value_or(defaults.revision),
      .programWords = row.words,
      .dataBytes = row.dataBytes,
      .config1Implemented = row.config1Implemented.value_or(defaults.config1Implemented),
      .config2Implemented = defaults.config2Implemented,
      .missingCommands = row.missingCommands,
      .latchWords = row.latchWords,
      .calibrationBase = defaults.calibrationBase,
      .calibrationCount = row.calibrationCount.value_or(defaults.calibrationCount),
      .minCycleNs = row.minCycleNs,
  };
}

constexpr std::array<PartSpec, std::size(kRows)> ResolvedRows() {
  std::array<PartSpec, std::size(kRows)> parts{};
  for (size_t i = 0; i < std::size(kRows); ++i) parts[i] = Resolved(kRows[i]);
  return parts;
}

constexpr std::array kParts = ResolvedRows();

}  // namespace

uint32_t LatchWordsOf(const PartSpec& part) {
  return part.latchWords != 0 ? part.latchWords : FamilyOf(part.family).latchWords;
}

std::span<const PartSpec> AllParts() {
  return kParts;
}

const PartSpec* FindPart(std::string_view name) {
  for (const PartSpec& part : kParts) {
    if (SamePartName(part.name, name)) return &part;
  }
  return nullptr;
}
