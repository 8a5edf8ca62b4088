#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "image/DeviceInfo.h"

struct FamilyOptions;

// What one programming family (a devType of tesvo.ini) does differently from the others:
// read by the device operations, the memory image and the configuration editors. A new
// family is one row of the table and, where no existing algorithm fits, its algorithm (the
// README's "Adding a family on an existing algorithm" lists the other rows it needs).

// The begin command of a programming cycle (0x18 or 0x08).
enum class BeginCommand { kProgramOnly, kEraseProgram };

// Which of the row's waits a cycle takes.
enum class WaitKind { kTERA, kTPROG, kTDPROG };

// How a programming cycle ends: by itself after its wait (internally timed), or with an
// end command once the wait is over (externally timed): End Programming 0x17, or the 0x0E
// of the 16F716, 16F7x and 16F7x7.
enum class CycleEnd { kSelfTimed, kEndProgramming, kEndProgramming0E };

// A wait that a row may give for one kind of cycle of its own, where the part needs another
// figure there than the rest of its family: the configuration area, or a data byte that is
// only programmed (its erase done already).
enum class OwnWait { kNone, kConfig, kDataProgram };

// A programming cycle: the begin command, the wait, how it ends, and the row's own wait that
// takes the place of `wait` where the row gives one.
struct ProgrammingCycle {
  BeginCommand command = BeginCommand::kProgramOnly;
  WaitKind wait = WaitKind::kTPROG;
  CycleEnd end = CycleEnd::kSelfTimed;
  OwnWait own = OwnWait::kNone;
};

enum class AreaLayout {
  // Each location is loaded, programmed and read back before the address moves on.
  kWordByWord,
  // A write pass fills latches of several locations and programs each latch with one cycle,
  // then a separate pass reads everything back.
  kLatched,
};

// How one memory area (program memory, data EEPROM, the configuration area) is written.
struct AreaWriting {
  AreaLayout layout = AreaLayout::kWordByWord;
  int blockWords = 1;           // only whole blocks are written; the rest is only verified
  int latchWords = 1;           // locations loaded before one programming cycle
  ProgrammingCycle afterErase;  // WriteMode 2, right after a whole-chip erase
  ProgrammingCycle alone;       // WriteMode 1, this area on a chip that was not erased
  // Erases the next `eraseWords` locations before they are loaded (0: no such cycle), where
  // the whole chip was not erased just before. In the configuration area it erases the user-ID
  // row before every write of it.
  std::optional<ProgrammingCycle> rowErase = std::nullopt;
  int eraseWords = 0;

  // The locations of `count` that fall into whole blocks.
  int WholeBlocks(int count) const {
    const int block = blockWords > 0 ? blockWords : 1;
    return count / block * block;
  }
};

enum class EraseMethod {
  kCodeProtectSequence,  // erase setup 1 and 2 around Begin Erase, at three addresses
  kBulkErase,            // Bulk Erase Program Memory, then Bulk Erase Data Memory
  kChipErase,            // Chip Erase
  kBulkEraseProgram,     // Bulk Erase Program Memory alone: the parts without data EEPROM
};

// The bits of configuration word 0 that protect an area; the protection is on while any of
// them is 0. A protected area reads as zeros.
struct CodeProtectBits {
  uint16_t program = 0;
  uint16_t data = 0;
};

// What a configuration word says is protected.
struct ProtectedAreas {
  bool program = false;
  bool data = false;
  bool Any() const { return program || data; }
};

// Factory calibration that belongs to the chip, not to any file.
enum class CalibrationKind {
  kNone,
  // OSCCAL, a RETLW at `calibrationAddress` in program memory, and the band-gap bits 13-12 of
  // configuration word 1: a bulk erase takes both, so they are read first and written back.
  kOsccalAndBandGap,
  // `calibrationWords` words from `calibrationAddress` in configuration memory, which the
  // bulk erase from 0x2000 never reaches.
  kWords,
};

struct FamilyTraits {
  std::optional<int32_t> devType;  // none: the row for every devType the table lacks
  std::string_view family;         // the name comments and the README's table use
  int configWords = 1;
  AreaWriting program;
  AreaWriting data;
  AreaWriting config;
  EraseMethod erase = EraseMethod::kCodeProtectSequence;
  // The options of its configuration word(s): what the editor "設定" opens lists and what
  // tesvo-cli explains words with. None: the first word is entered as a number.
  const FamilyOptions& (*configOptions)() = nullptr;
  // Programming voltage before the supply, for every part with an internal oscillator and an
  // MCLRE bit: set to both with MCLR off, it runs its own program, and may drive the clock and
  // data lines, once the supply is up, and then ignores a later rise of VPP.
  bool vppFirst = false;
  CalibrationKind calibration = CalibrationKind::kNone;
  int32_t calibrationAddress = 0;
  int calibrationWords = 0;
  // The bits of each configuration word that verification compares with the image; the
  // others are unimplemented or the chip's own (the band-gap bits).
  std::array<uint16_t, 2> configVerifyMask = {0xFFFF, 0xFFFF};
  // None for the row of unknown families: their bits are not known.
  CodeProtectBits protectBits;

  ProtectedAreas ProtectedBy(uint16_t configWord) const {
    return {.program = (configWord & protectBits.program) != protectBits.program,
            .data = (configWord & protectBits.data) != protectBits.data};
  }
  // The bits of a user-ID word that verification compares: some parts read back only the
  // low bits of their user IDs.
  uint16_t userIdVerifyMask = 0xFFFF;
};

// The band-gap calibration bits of CalibrationKind::kOsccalAndBandGap.
inline constexpr uint16_t kBandGapBits = 0x3000;
// A sound OSCCAL word is a RETLW: high byte 0x34.
constexpr bool IsRetlw(uint16_t word) {
  return (word & 0x3F00) == 0x3400;
}

// The row of `devType`; a devType the table lacks gets the row for unknown families.
const FamilyTraits& FamilyTraitsOf(int32_t devType);
// The same in `rows`, whose last row is the one for unknown families.
const FamilyTraits& FamilyTraitsIn(std::span<const FamilyTraits> rows, int32_t devType);
// The traits that write `device`: its family's row, with a larger program latch where the
// device's ID names a part that has one (the 16F886/887 among the 16F88x).
const FamilyTraits& FamilyTraitsOf(const DeviceInfo& device);

// What `configWord` protects on a chip of `device`: its family's bits, and no data area where
// the row has no data EEPROM. The confirmations before a write and the outcome of a read or
// compare all ask this one question.
ProtectedAreas ProtectedAreasOf(const DeviceInfo& device, uint16_t configWord);

// Every row, the known families in devType order, then the row for unknown families.
std::span<const FamilyTraits> AllFamilyTraits();

// The wait of `kind`, from the device row.
WaitTime WaitOf(const DeviceInfo& device, WaitKind kind);
// The wait `cycle` takes on `device`: the row's own wait for it where the row gives one (not
// 0), else the wait of its kind.
WaitTime WaitOf(const DeviceInfo& device, const ProgrammingCycle& cycle);
