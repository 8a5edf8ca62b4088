#pragma once

#include <cstdint>
#include <string_view>

#include "sim/chip/PartTable.h"

// The cycles a chip runs between a command and the next clock activity.
enum class CycleKind {
  kNone,
  kEraseWrite,   // erase the write unit, then write the latches into it
  kProgramOnly,  // write the latches without erasing: bits can only go from 1 to 0
  kRowErase,     // erase only: a row of program memory, one data byte, or the user IDs
  kSetupErase,   // the begin command after the erase setup pair: erases whole memories
  kBulkProgram,  // Bulk Erase Program Memory
  kBulkData,     // Bulk Erase Data Memory
  kChipErase,    // Chip Erase
};

struct CycleRule {
  CycleKind kind = CycleKind::kNone;
  int64_t minNs = 0;  // the time the cycle needs before the next command may start
  // Externally timed: the cycle keeps running until this End Programming command, and only
  // that command, after at least minNs, leaves the cells written. 0: the cycle is done once
  // it has run its time, whatever comes next.
  uint8_t endCode = 0;
};

// How code protection is encoded in the configuration word.
enum class ProtectionScheme {
  kAllBits13To4,  // 16F84: CP in bits 13:4, any 0 protects all of program memory
  kPairs62x,      // 16F62x: CP1:CP0 at 13:12 and 11:10, protecting from the top down
  kPairs87x,      // 16F87x: CP1:CP0 at 13:12 and 5:4, protecting from the top down
  kBit13,         // CP in bit 13, protecting all of program memory
  kOneBit,        // CP in the family's codeProtectBit, protecting all of program memory
};

// Where FOSC2:0 lie in the configuration word, for the parts with an internal oscillator.
enum class OscillatorBits {
  kFosc2AtBit4,  // FOSC2 at bit 4, FOSC1:0 at bits 1:0 (16F62x, 16F62xA, 16F87/88)
  kFoscAt2To0,   // FOSC2:0 at bits 2:0 (12F629, 12F683/16F690, 16F88x)
};

// Factory calibration that the chip carries from the day it is made.
enum class Calibration {
  kNone,
  kOsccalAndBandGap,  // a RETLW at the last program word and BG1:BG0 at bits 13:12 of 0x2007
  kWords,             // the part's calibration words in configuration memory (PartSpec)
};

// What the parts of one programming datasheet have in common.
struct FamilySpec {
  ChipFamily family;
  std::string_view name;
  uint32_t commands;                // bit n: command code n is understood
  uint32_t latchWords;              // program words written by one cycle
  uint32_t rowEraseWords;           // program words erased by a kRowErase cycle (0: no such cycle)
  CycleRule beginEraseProgramCode;  // command 0x08 on program or configuration memory
  CycleRule beginEraseProgramData;  // command 0x08 on data memory
  CycleRule beginProgramOnlyCode;   // command 0x18 on program or configuration memory
  CycleRule beginProgramOnlyData;   // command 0x18 on data memory
  int64_t setupEraseNs;
  int64_t bulkEraseNs;
  int64_t chipEraseNs;
  // A begin command right after a bulk erase command starts that erase instead of a cycle
  // of its own (the older parts want it; a programmer that only waits works as well).
  bool bulkEraseTakesBegin;
  ProtectionScheme protection;
  bool hasDataProtectBit;  // CPD, bit 8
  bool hasMclreBit;        // MCLRE, bit 5, and an internal oscillator in FOSC2:0
  OscillatorBits oscillatorBits = OscillatorBits::kFosc2AtBit4;
  uint16_t codeProtectBit = 0;       // kOneBit: the CP bit, 0 = protected
  uint16_t dataProtectBit = 0x0100;  // CPD, 0 = protected, when hasDataProtectBit
  // Unimplemented configuration bits read back as 0 instead of 1.
  bool unimplementedConfigBitsReadZero = false;
  // Command 0x11: erases the rowEraseWords-word row at the address counter.
  CycleRule rowEraseProgram;
  Calibration calibration = Calibration::kNone;
  // The bits of a user-ID word that a read gives; the others read as 0.
  uint16_t userIdReadMask = 0x3FFF;
  // A programming cycle with the address in configuration memory lasts at least this long,
  // where the maker's programmer waits longer for the user IDs and configuration words than
  // for program memory.
  int64_t configCycleNs = 0;
};

const FamilySpec& FamilyOf(ChipFamily family);

// Command codes of the chips' programming datasheets.
namespace icsp_code {
inline constexpr uint8_t kLoadConfig = 0x00;
inline constexpr uint8_t kEraseSetup1 = 0x01;
inline constexpr uint8_t kLoadProgram = 0x02;
inline constexpr uint8_t kLoadData = 0x03;
inline constexpr uint8_t kReadProgram = 0x04;
inline constexpr uint8_t kReadData = 0x05;
inline constexpr uint8_t kIncrement = 0x06;
inline constexpr uint8_t kEraseSetup2 = 0x07;
inline constexpr uint8_t kBeginEraseProgram = 0x08;
inline constexpr uint8_t kBulkEraseProgram = 0x09;
inline constexpr uint8_t kEndProgramming0A = 0x0A;  // on the 12F629, 12F683/16F690 and 16F88x parts
inline constexpr uint8_t kBulkEraseData = 0x0B;
inline constexpr uint8_t kEndProgramming0E = 0x0E;  // on the 16F716, 16F7x and 16F7x7 parts
inline constexpr uint8_t kRowEraseProgram = 0x11;
inline constexpr uint8_t kEndProgramming = 0x17;
inline constexpr uint8_t kBeginProgramOnly = 0x18;
inline constexpr uint8_t kChipErase = 0x1F;
}  // namespace icsp_code
