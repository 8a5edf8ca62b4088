#include "image/FamilyTraits.h"

#include <algorithm>
#include <array>

#include "image/ConfigOptions.h"

namespace {

using B = BeginCommand;
using W = WaitKind;
using E = CycleEnd;

// The configuration area's cycles take the row's own configuration wait where it gives one.
constexpr AreaWriting ConfigArea(AreaWriting area) {
  area.afterErase.own = OwnWait::kConfig;
  area.alone.own = OwnWait::kConfig;
  return area;
}

// The word-by-word families program each word with one internally timed cycle, whatever the
// mode; data EEPROM bytes always erase themselves first.
constexpr AreaWriting kWordsProgramOnly = {
    .afterErase = {.command = B::kProgramOnly, .wait = W::kTPROG},
    .alone = {.command = B::kProgramOnly, .wait = W::kTPROG},
};
constexpr AreaWriting kWordsEraseProgram = {
    .afterErase = {.command = B::kEraseProgram, .wait = W::kTPROG},
    .alone = {.command = B::kEraseProgram, .wait = W::kTPROG},
};
constexpr AreaWriting kBytesEraseProgram = {
    .afterErase = {.command = B::kEraseProgram, .wait = W::kTDPROG},
    .alone = {.command = B::kEraseProgram, .wait = W::kTDPROG},
};

// 16F87/88: everything externally timed; a row is erased before it is programmed.
constexpr ProgrammingCycle k8788Program = {
    .command = B::kProgramOnly, .wait = W::kTPROG, .end = E::kEndProgramming};
constexpr ProgrammingCycle k8788Erase = {
    .command = B::kEraseProgram, .wait = W::kTPROG, .end = E::kEndProgramming};
// A data byte's programming is one part of its erase-and-program time: a row may give it a wait
// of its own.
constexpr ProgrammingCycle k8788DataProgram = {.command = B::kProgramOnly,
                                               .wait = W::kTDPROG,
                                               .end = E::kEndProgramming,
                                               .own = OwnWait::kDataProgram};
constexpr ProgrammingCycle k8788DataErase = {
    .command = B::kEraseProgram, .wait = W::kTDPROG, .end = E::kEndProgramming};

// Program memory in 32-word rows, each erased and then written four words at a time; data
// bytes each erased, then written; the user IDs as one row. After the chip erase the rows and
// bytes are blank already and are only written.
constexpr AreaWriting k8788Rows = {
    .layout = AreaLayout::kLatched,
    .blockWords = 32,
    .latchWords = 4,
    .afterErase = k8788Program,
    .alone = k8788Program,
    .rowErase = k8788Erase,
    .eraseWords = 32,
};
constexpr AreaWriting k8788DataBytes = {
    .layout = AreaLayout::kLatched,
    .blockWords = 8,
    .latchWords = 1,
    .afterErase = k8788DataProgram,
    .alone = k8788DataProgram,
    .rowErase = k8788DataErase,
    .eraseWords = 1,
};
constexpr AreaWriting k8788UserIds = {
    .layout = AreaLayout::kLatched,
    .blockWords = 4,
    .latchWords = 4,
    .afterErase = k8788Program,
    .alone = k8788Program,
    .rowErase = k8788Erase,
    .eraseWords = 4,
};

// 16F87xA: an erased chip takes externally timed cycles, its data bytes programmed without an
// erase cycle on either port (the chip erase left them blank); a single area is written with
// internally timed erase/program cycles of the erase time.
constexpr ProgrammingCycle k87xAProgram = {
    .command = B::kProgramOnly, .wait = W::kTPROG, .end = E::kEndProgramming};
constexpr ProgrammingCycle k87xAEraseProgram = {.command = B::kEraseProgram, .wait = W::kTERA};

// The parts with calibration words: four words a latch, internally timed, after the bulk
// erase; a part alone is written the same way.
constexpr AreaWriting kCalibrated4WordLatches = {
    .layout = AreaLayout::kLatched,
    .blockWords = 4,
    .latchWords = 4,
    .afterErase = {.command = B::kEraseProgram, .wait = W::kTPROG},
    .alone = {.command = B::kEraseProgram, .wait = W::kTPROG},
};

// The 16F88x: PICkit 2 waits longer for a configuration word (5.3 ms) than for a latch of
// program words (3 ms): the configuration area takes the data byte's wait.
constexpr AreaWriting k88xConfig = {
    .afterErase = {.command = B::kEraseProgram, .wait = W::kTDPROG},
    .alone = {.command = B::kEraseProgram, .wait = W::kTDPROG},
};

// The 16F84 protects program memory and data EEPROM together with CP, bits 13:4; the later
// parts protect data EEPROM with CPD, bit 8. The 16F627/628 and 16F87x protect with two
// replicated CP1:CP0 pairs, from the top of program memory down. The calibrated parts have CP
// at bit 7 and CPD at bit 8 (12F629 family) or CP at bit 6 and CPD at bit 7 (the others).
constexpr uint16_t kCp84 = 0x3FF0;
constexpr uint16_t kCpd = 0x0100;

// 16F716: four words a latch, Begin Programming Only ended by 0x0E; there is no erasing
// cycle, so every write follows the bulk erase.
constexpr ProgrammingCycle k716Program = {
    .command = B::kProgramOnly, .wait = W::kTPROG, .end = E::kEndProgramming0E};
constexpr AreaWriting k716Latches = {
    .layout = AreaLayout::kLatched,
    .blockWords = 4,
    .latchWords = 4,
    .afterErase = k716Program,
    .alone = k716Program,
};

// 16F7x and 16F7x7: two words (an even address and the next) a latch, Begin Programming
// (0x08) externally timed here and ended by 0x0E; the user IDs go in two pairs.
constexpr ProgrammingCycle k7xProgram = {
    .command = B::kEraseProgram, .wait = W::kTPROG, .end = E::kEndProgramming0E};
constexpr AreaWriting k7xPairs = {
    .layout = AreaLayout::kLatched,
    .blockWords = 2,
    .latchWords = 2,
    .afterErase = k7xProgram,
    .alone = k7xProgram,
};

// The 16F716 and 16F7x(7) have no data EEPROM: their rows have no data bytes, and no data
// command is sent for a row without them. A row made by hand with data bytes would have them
// written as program words are.
constexpr AreaWriting kNoData = k7xPairs;

constexpr std::array kFamilies = {
    FamilyTraits{
        .devType = 0,
        .family = "16F84 style",
        .program = kWordsProgramOnly,
        .data = kBytesEraseProgram,
        .config = ConfigArea(kWordsProgramOnly),
        .erase = EraseMethod::kCodeProtectSequence,
        .configOptions = Conf84Options,
        .protectBits = {.program = kCp84, .data = kCp84},
    },
    FamilyTraits{
        // The 16F84 has no Begin Programming Only.
        .devType = 1,
        .family = "16F84 style",
        .program = kWordsEraseProgram,
        .data = kBytesEraseProgram,
        .config = ConfigArea(kWordsEraseProgram),
        .erase = EraseMethod::kCodeProtectSequence,
        .configOptions = Conf84Options,
        .protectBits = {.program = kCp84, .data = kCp84},
    },
    FamilyTraits{
        .devType = 2,
        .family = "16F627/628",
        .program = kWordsProgramOnly,
        .data = kBytesEraseProgram,
        .config = ConfigArea(kWordsProgramOnly),
        .erase = EraseMethod::kCodeProtectSequence,
        .configOptions = Conf628PairsOptions,
        .vppFirst = true,
        .protectBits = {.program = 0x3C00, .data = kCpd},
    },
    FamilyTraits{
        .devType = 3,
        .family = "16F627A/628A/648A",
        .program = kWordsEraseProgram,
        .data = kBytesEraseProgram,
        .config = ConfigArea(kWordsEraseProgram),
        .erase = EraseMethod::kBulkErase,
        .configOptions = Conf628Options,
        .vppFirst = true,
        .protectBits = {.program = 0x2000, .data = kCpd},
    },
    FamilyTraits{
        .devType = 4,
        .family = "16F87x",
        .program = kWordsProgramOnly,
        .data = kBytesEraseProgram,
        .config = ConfigArea(kWordsProgramOnly),
        .erase = EraseMethod::kCodeProtectSequence,
        .configOptions = Conf8XXOptions,
        .protectBits = {.program = 0x3030, .data = kCpd},
    },
    FamilyTraits{
        .devType = 5,
        .family = "16F87/88",
        .configWords = 2,
        .program = k8788Rows,
        .data = k8788DataBytes,
        .config = ConfigArea(k8788UserIds),
        .erase = EraseMethod::kChipErase,
        .configOptions = Conf8788Options,
        .vppFirst = true,
        .protectBits = {.program = 0x2000, .data = kCpd},
    },
    FamilyTraits{
        .devType = 6,
        .family = "16F87xA",
        .program =
            {
                .layout = AreaLayout::kLatched,
                .blockWords = 8,
                .latchWords = 8,
                .afterErase = k87xAProgram,
                .alone = k87xAEraseProgram,
            },
        .data =
            {
                .layout = AreaLayout::kLatched,
                .blockWords = 1,
                .latchWords = 1,
                .afterErase = {.command = B::kProgramOnly,
                               .wait = W::kTDPROG,
                               .end = E::kEndProgramming,
                               .own = OwnWait::kDataProgram},
                .alone = k87xAEraseProgram,
            },
        .config = ConfigArea({
            .layout = AreaLayout::kLatched,
            .blockWords = 4,
            .latchWords = 4,
            .afterErase = k87xAProgram,
            .alone = k87xAEraseProgram,
        }),
        .erase = EraseMethod::kChipErase,
        .configOptions = Conf8XXAOptions,
        .protectBits = {.program = 0x2000, .data = kCpd},
    },
    FamilyTraits{
        // Words programmed without erasing after the bulk erase; OSCCAL and the band-gap
        // bits are kept.
        .devType = 7,
        .family = "12F629/675, 16F630/676",
        .program = kWordsEraseProgram,
        .data = kBytesEraseProgram,
        .config = ConfigArea(kWordsEraseProgram),
        .erase = EraseMethod::kBulkErase,
        .configOptions = Conf629Options,
        .vppFirst = true,
        .calibration = CalibrationKind::kOsccalAndBandGap,
        .calibrationAddress = 0x3FF,
        .calibrationWords = 1,
        .configVerifyMask = {0x01FF, 0xFFFF},
        .protectBits = {.program = 0x0080, .data = kCpd},
    },
    FamilyTraits{
        .devType = 8,
        .family = "12F683, 16F684/688, 16F631/677/685/687/689/690",
        .program = kCalibrated4WordLatches,
        .data = kBytesEraseProgram,
        .config = ConfigArea(kWordsEraseProgram),
        .erase = EraseMethod::kBulkErase,
        .configOptions = Conf690Options,
        .vppFirst = true,
        .calibration = CalibrationKind::kWords,
        .calibrationAddress = 0x2008,
        .calibrationWords = 1,
        .configVerifyMask = {0x0FFF, 0xFFFF},
        .protectBits = {.program = 0x0040, .data = 0x0080},
    },
    FamilyTraits{
        .devType = 9,
        .family = "12F635, 16F636/639",
        .program = kCalibrated4WordLatches,
        .data = kBytesEraseProgram,
        .config = ConfigArea(kWordsEraseProgram),
        .erase = EraseMethod::kBulkErase,
        .configOptions = Conf635Options,
        .vppFirst = true,
        .calibration = CalibrationKind::kWords,
        .calibrationAddress = 0x2008,
        .calibrationWords = 2,
        .configVerifyMask = {0x1FFF, 0xFFFF},
        .protectBits = {.program = 0x0040, .data = 0x0080},
    },
    FamilyTraits{
        // Four words a latch on the 16F882/883/884, as Microchip's PICkit 2 has it (Pickle
        // and piklab say eight); the 16F886/887 have eight (kLargerLatches).
        .devType = 10,
        .family = "16F882/883/884/886/887",
        .configWords = 2,
        .program = kCalibrated4WordLatches,
        .data = kBytesEraseProgram,
        .config = ConfigArea(k88xConfig),
        .erase = EraseMethod::kBulkErase,
        .configOptions = Conf88xOptions,
        .vppFirst = true,
        .calibration = CalibrationKind::kWords,
        .calibrationAddress = 0x2009,
        .calibrationWords = 1,
        .configVerifyMask = {0x3FFF, 0x0700},
        .protectBits = {.program = 0x0040, .data = 0x0080},
    },
    FamilyTraits{
        // The 16F87/88 algorithm with one configuration word. The chip erase is what the
        // 16F818/819 need when code protection is on; it serves an unprotected chip as well.
        .devType = 11,
        .family = "16F818/819",
        .configWords = 1,
        .program = k8788Rows,
        .data = k8788DataBytes,
        .config = ConfigArea(k8788UserIds),
        .erase = EraseMethod::kChipErase,
        .configOptions = Conf818Options,
        .vppFirst = true,
        .configVerifyMask = {0x3FFF, 0xFFFF},
        .protectBits = {.program = 0x2000, .data = kCpd},
    },
    FamilyTraits{
        // The user IDs read back only their low seven bits (one source, taken as the safe
        // reading: a full compare would fail every sound chip if it is so).
        .devType = 12,
        .family = "16F716",
        .program = k716Latches,
        .data = kNoData,
        .config = ConfigArea(k716Latches),
        .erase = EraseMethod::kBulkEraseProgram,
        .configOptions = Conf716Options,
        .configVerifyMask = {0x20CF, 0xFFFF},
        // No data EEPROM: CP is all the protection there is.
        .protectBits = {.program = 0x2000, .data = 0x2000},
        .userIdVerifyMask = 0x007F,
    },
    FamilyTraits{
        // No internal oscillator and no MCLRE: the entry order does not matter, VDD first is
        // kept. The user IDs read back only their low four bits (one source, safe as above).
        .devType = 13,
        .family = "16F72/73/74/76/77",
        .program = k7xPairs,
        .data = kNoData,
        .config = ConfigArea(k7xPairs),
        .erase = EraseMethod::kBulkEraseProgram,
        .configOptions = Conf7xOptions,
        .configVerifyMask = {0x005F, 0xFFFF},
        // No data EEPROM: CP is all the protection there is.
        .protectBits = {.program = 0x0010, .data = 0x0010},
        .userIdVerifyMask = 0x000F,
    },
    FamilyTraits{
        // The sources disagree on the entry order; VPP first is the one a chip set to its
        // internal oscillator with MCLR off cannot spoil. User IDs: low seven bits.
        .devType = 14,
        .family = "16F737/747/767/777",
        .configWords = 2,
        .program = k7xPairs,
        .data = kNoData,
        .config = ConfigArea(k7xPairs),
        .erase = EraseMethod::kBulkEraseProgram,
        .configOptions = Conf7x7Options,
        .vppFirst = true,
        .configVerifyMask = {0x39FF, 0x0043},
        // No data EEPROM: CP is all the protection there is.
        .protectBits = {.program = 0x2000, .data = 0x2000},
        .userIdVerifyMask = 0x007F,
    },
    FamilyTraits{
        // Handled as family 0, with the raw hexadecimal entry for its configuration word.
        .devType = std::nullopt,
        .family = "handled as 0",
        .program = kWordsProgramOnly,
        .data = kBytesEraseProgram,
        .config = ConfigArea(kWordsProgramOnly),
        .erase = EraseMethod::kCodeProtectSequence,
        .protectBits = {},
    },
};

static_assert(!kFamilies.back().devType.has_value(), "the row for unknown families comes last");

// Parts whose program latch is larger than their family's row says, known by their device
// IDs: the family's traits with another `program`.
struct LargerLatch {
  int32_t devType;
  std::span<const int32_t> devids;
  FamilyTraits traits;
};

constexpr FamilyTraits WithProgram(FamilyTraits family, AreaWriting program) {
  family.program = program;
  return family;
}

// The 16F886/887 have eight latches (PICkit 2, Pickle and piklab agree). A latch keeps what
// was loaded into it until programming mode ends, so only whole latches are right: four-word
// blocks would write the other, stale half with every block.
constexpr AreaWriting k88xEightWordLatches = {
    .layout = AreaLayout::kLatched,
    .blockWords = 8,
    .latchWords = 8,
    .afterErase = {.command = B::kEraseProgram, .wait = W::kTPROG},
    .alone = {.command = B::kEraseProgram, .wait = W::kTPROG},
};
constexpr std::array<int32_t, 2> k886And887 = {0x103, 0x104};
static_assert(kFamilies[10].devType == 10);
constexpr std::array kLargerLatches = {
    LargerLatch{.devType = 10,
                .devids = k886And887,
                .traits = WithProgram(kFamilies[10], k88xEightWordLatches)},
};

}  // namespace

const FamilyTraits& FamilyTraitsOf(int32_t devType) {
  return FamilyTraitsIn(kFamilies, devType);
}

const FamilyTraits& FamilyTraitsIn(std::span<const FamilyTraits> rows, int32_t devType) {
  for (const FamilyTraits& row : rows) {
    if (row.devType == devType) return row;
  }
  return rows.back();
}

const FamilyTraits& FamilyTraitsOf(const DeviceInfo& device) {
  for (const LargerLatch& row : kLargerLatches) {
    if (row.devType == device.devType && std::ranges::count(row.devids, device.devid) != 0) {
      return row.traits;
    }
  }
  return FamilyTraitsOf(device.devType);
}

ProtectedAreas ProtectedAreasOf(const DeviceInfo& device, uint16_t configWord) {
  ProtectedAreas areas = FamilyTraitsOf(device.devType).ProtectedBy(configWord);
  if (device.dataSize <= 0) areas.data = false;
  return areas;
}

std::span<const FamilyTraits> AllFamilyTraits() {
  return kFamilies;
}

WaitTime WaitOf(const DeviceInfo& device, const ProgrammingCycle& cycle) {
  switch (cycle.own) {
    case OwnWait::kConfig:
      if (!device.waitConfig.IsZero()) return device.waitConfig;
      break;
    case OwnWait::kDataProgram:
      if (!device.waitDataProgram.IsZero()) return device.waitDataProgram;
      break;
    case OwnWait::kNone:
      break;
  }
  return WaitOf(device, cycle.wait);
}

WaitTime WaitOf(const DeviceInfo& device, WaitKind kind) {
  switch (kind) {
    case WaitKind::kTERA:
      return device.waitTERA;
    case WaitKind::kTPROG:
      return device.waitTPROG;
    case WaitKind::kTDPROG:
      return device.waittDPROG;
  }
  return device.waitTPROG;
}
