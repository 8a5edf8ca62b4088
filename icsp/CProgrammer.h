#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "app/Alert.h"
#include "icsp/ChipCalibration.h"
#include "icsp/ChipOutcome.h"
#include "icsp/IcspCommands.h"
#include "icsp/ProgressListener.h"
#include "image/FamilyTraits.h"
#include "image/MemoryImage.h"
#include "port/PortAccess.h"
#include "port/PortIo.h"
#include "port/PrecisionTimer.h"
#include "port/TimeSource.h"

class ProgressMeter;

// What an area operation does besides reading back and comparing.
enum WriteMode : int32_t {
  kVerifyOnly = 0,
  kWriteArea = 1,        // this area alone, on a chip that was not erased first
  kWriteAfterErase = 2,  // right after a whole-chip erase
};

// The device operations: read, write and verify of program memory, data EEPROM and the
// configuration area by the traits of the device's family (devType), whole-chip erase and the
// device-ID read.
// Each operation is one or two complete programming-mode passes and leaves the lines at
// rest. Loops are bounded by the image's capacities whatever the device row says. The caller
// checks that a port is open first.
class CProgrammer : public PrecisionTimer {
 public:
  CProgrammer(PortIo& io, TimeSource& clock, Alert& alert);
  ~CProgrammer() override = default;

  // True when every location read back equals the image. A mode other than 1 or 2 only
  // verifies. The program and data operations record the lowest failing index (-1: none).
  bool WriteVerifyProgram(int32_t mode, const MemoryImage& image);
  bool WriteVerifyData(int32_t mode, const MemoryImage& image);
  bool WriteVerifyConfig(int32_t mode, const MemoryImage& image);

  // The lowest index of program memory (data EEPROM) where the chip holds another value than
  // the image, as a verify compares them, in a pass of its own: a location that reads otherwise
  // is read again and differs only where the bitwise majority of its reads does, so that a
  // misread of a noisy line names no sound location. -1 when none differs, or when the pass is
  // one of those PortAccess::ProveEveryPass finds unproven (the chip's supply failed inside it).
  int32_t FirstProgramDifference(const MemoryImage& image);
  int32_t FirstDataDifference(const MemoryImage& image);

  void ReadProgram(MemoryImage& image);
  void ReadData(MemoryImage& image);
  // The user IDs and configuration word 0, and word 1 where the family has two.
  void ReadConfig(MemoryImage& image);

  // Reads the chip's calibration twice first (12F629 family: OSCCAL and the band-gap bits,
  // which the erase takes) and erases only when it can be put back (both reads agree and
  // OSCCAL is a RETLW); false, with nothing erased, otherwise. Then as below.
  bool EraseDevice(const DeviceInfo& device);
  // Erases, puts back what `keep` holds of OSCCAL (a RETLW) and the band-gap bits, and reads
  // them back: false when they do not read back so (the calibration then holds what the chip
  // has). The erase takes the row's erase wait, the values put back the row's waits of a
  // program word and of the configuration word. Otherwise true: a chip that did not erase
  // shows only in the following verification, or in FirstUnerased.
  bool EraseDevice(const DeviceInfo& device, const ChipCalibration& keep);
  // Reads back what the erase of the image's family covers (program memory, data EEPROM, the
  // user IDs and the configuration words in the bits they read back; the calibration the
  // family keeps left out) and gives the first location that is not blank, not ok; ok where
  // every one is. A configuration location is given as its address (0x2000 up).
  AreaOutcome FirstUnerased(const MemoryImage& image);
  // Bits 13 to 5 of the device-ID word at 0x2006 (0 to 0x1FF), for a chip of no known family:
  // VDD first, and VPP first when nobody answered.
  uint16_t ReadDeviceId();
  // The same, entered as `device`'s family needs it.
  uint16_t ReadDeviceId(const DeviceInfo& device);

  // Null for none. Not owned.
  void SetProgressListener(ProgressListener* listener) { progress_ = listener; }
  // Right after a whole-chip erase, program memory and data EEPROM are written only where the
  // image holds something other than the erased value (3FFF, FF), and still verified
  // everywhere; `every` writes every location instead.
  void SetWriteBlankWords(bool every) { writeBlankWords_ = every; }

  // The chip's calibration as last read (ReadProgram, ReadConfig) or saved before an erase;
  // the writes after an erase put these values back.
  const ChipCalibration& Calibration() const { return calibration_; }
  // Writes `osccal` (a RETLW) into the OSCCAL word of a chip of the family that has one, for
  // a chip whose word an earlier erase lost. False, with nothing written, for another value
  // or family, or when the word does not read back. A word that is there (a code-protected
  // chip reads 0000) is written over only with `overwrite`, by erasing the whole chip with
  // the band-gap bits kept; false, with nothing erased, when they do not read the same twice.
  bool WriteOsccal(const DeviceInfo& device, uint16_t osccal, bool overwrite = false);
  // Reads the factory calibration of a chip of `device`'s family twice, and keeps what both
  // reads agree on; nothing is read for a family without.
  const ChipCalibration& ReadCalibrationOf(const DeviceInfo& device);

  int32_t firstFailProgram = -1;
  int32_t firstFailData = -1;
  PortAccess port;
  const IcspCommands commands;

 private:
  using Load = void (CProgrammer::*)(uint16_t);

  // How a pass walks program memory or data EEPROM: `load` of 0x3FFF puts the address on the
  // first location, and loads each location written; `readCommand` reads one back, of which
  // the bits of `readMask` count. `blank` is what a location holds after an erase.
  struct AreaWalk {
    Load load;
    uint8_t IcspCommands::*readCommand;
    uint16_t readMask;
    uint16_t blank;
  };
  static const AreaWalk kProgramWalk;
  static const AreaWalk kDataWalk;
  // What a pass writes into and compares with each location of an area, from its first.
  struct AreaCells {
    std::vector<uint16_t> words;
    int32_t uncompared = -1;  // a location that holds the chip's own value, not the image's
  };
  // How a write pass programs the locations it loads: with `cycle` and `device`'s waits; a
  // word of the value `leftAsErased` is neither loaded nor programmed, the erase before the
  // pass having left it so. After a whole-chip erase (`chipErased`) no row needs erasing
  // again. No cycle: the pass only verifies.
  struct Programming {
    const ProgrammingCycle* cycle = nullptr;
    const DeviceInfo* device = nullptr;
    std::optional<uint16_t> leftAsErased;
    bool chipErased = false;
    bool Programs(uint16_t word) const { return cycle != nullptr && word != leftAsErased; }
  };

  // Writes the area as its layout says in `mode` and verifies it, recording the lowest
  // failing index in `firstFail`.
  bool WriteVerifyArea(int32_t mode, const AreaWriting& area, const AreaWalk& walk,
                       const AreaCells& cells, const DeviceInfo& device, ProgressArea progress,
                       int32_t& firstFail);
  // Reads every location back and compares it; verification never stops early. Where
  // `programming` has a cycle, each location is programmed before it is read back.
  bool VerifyPass(const AreaWalk& walk, const AreaCells& cells, int32_t& firstFail,
                  ProgressMeter& meter, const Programming& programming);
  // The write pass of a latched area: `cells` holds whole blocks only. A latch is loaded and
  // programmed whole where `programming` programs any of its words, and left alone otherwise.
  void WriteLatchedPass(const AreaWriting& area, const Programming& programming,
                        std::span<const uint16_t> cells, Load load, ProgressMeter& meter);
  void ReadPass(const AreaWalk& walk, std::span<uint16_t> into, ProgressMeter& meter);
  // From the location at the address, `count` of them: `visit(i)` (true where it ran a cycle),
  // the read frame queued, the increment; `take(i, word)` gets the words in order and ends
  // the walk by returning false.
  template <typename Visit, typename Take>
  void WalkQueued(const AreaWalk& walk, size_t count, Visit visit, Take take);
  // Program memory as the program pass writes and compares it in `mode`.
  AreaCells ProgramCells(const MemoryImage& image, int32_t mode) const;
  bool ConfigLatched(int32_t mode, const MemoryImage& image, const AreaWriting& area);
  // From 0x2007: each configuration word written if the mode writes, then its read queued.
  void ConfigWordsAt2007(int32_t mode, const MemoryImage& image, const ProgrammingCycle& cycle);
  // Compares the queued reads of the user IDs and the configuration words, in that order,
  // each under the family's read-back mask.
  bool CheckConfigReads(int32_t mode, const MemoryImage& image);

  // The entry order of the family for the operations that follow.
  void UseEntryOf(const FamilyTraits& family) { port.SetVppFirst(family.vppFirst); }
  // The calibration words of the families that keep them in configuration memory, once.
  void ReadCalibration(const FamilyTraits& family);
  void ReadCalibrationTwice(const FamilyTraits& family);
  uint16_t ReadOsccalWord(const FamilyTraits& family);
  uint16_t ReadBandGapBits();
  std::vector<uint16_t> ReadCalibrationWords(const FamilyTraits& family);
  bool RestoreOsccalAndBandGap(const FamilyTraits& family, const DeviceInfo& device,
                               const ChipCalibration& keep);
  // The word the program pass writes and compares at `index`: OSCCAL is the chip's.
  uint16_t ProgramWordFor(const MemoryImage& image, int index, int32_t mode, bool* compare) const;
  // A configuration word as written: the band-gap bits are the chip's.
  uint16_t ConfigWordFor(const MemoryImage& image, int word, int32_t mode) const;

  uint16_t ReadDeviceIdWord();
  // The first index or address of the area that does not read blank, -1 for none.
  int32_t FirstUnerasedWord(const MemoryImage& image);
  int32_t FirstUnerasedByte(const MemoryImage& image);
  int32_t FirstUnerasedConfig(const MemoryImage& image);
  // The lowest index below `count` whose location holds otherwise than `expected(i)` (nothing:
  // the location is not compared), -1 for none, in a pass over the area `walk` starts from its
  // first location.
  int32_t FirstHeldOtherwise(const AreaWalk& walk, int count,
                             const std::function<std::optional<uint16_t>(int)>& expected);
  // One pass over the area from its first location where one read of each location decides:
  // the lowest index below `count` for which `found` holds of the index and the word `walk`
  // reads there; -1 for none. The reads are queued (PortAccess::QueueReadCommandData).
  int32_t FirstReadWhere(const AreaWalk& walk, int count,
                         const std::function<bool(int, uint16_t)>& found);
  void QueueRead(const AreaWalk& walk) { port.QueueReadCommandData(commands.*walk.readCommand); }
  void BulkErase(WaitTime waitTERA);
  void ChipErase(WaitTime waitTERA);
  void BulkEraseProgram(WaitTime waitTERA);
  void CodeProtectErase(WaitTime waitTERA);
  void EraseBlock(WaitTime waitTERA);

  // The notation of the algorithms: load-prog, load-data, load-config, read-prog,
  // read-data (low 8 bits), inc, a bare command, and a wait of a device row.
  void LoadProg(uint16_t word) { port.SendCommandWithData(commands.CmdLoadProgram, word); }
  void LoadData(uint16_t byte) { port.SendCommandWithData(commands.CmdLoadData, byte); }
  void LoadConfig(uint16_t word) { port.SendCommandWithData(commands.CmdLoadConfig, word); }
  uint16_t ReadProg() { return port.ReadCommandData(commands.CmdReadProgram); }
  uint16_t ReadDataByte() { return port.ReadCommandData(commands.CmdReadData) & 0xFF; }
  void Inc() { port.SendCommand(commands.CmdIncrement); }
  void Command(uint8_t code) { port.SendCommand(code); }
  void Wait(WaitTime wait) { WaitTenthsOfMilliseconds(static_cast<uint32_t>(wait.Tenths())); }
  // The begin command, the wait the device row gives, and End Programming where the cycle
  // is externally timed.
  void Run(const ProgrammingCycle& cycle, const DeviceInfo& device);
  // The cycle of a writing mode.
  const ProgrammingCycle& CycleFor(const AreaWriting& area, int32_t mode) const;

  static bool Writing(int32_t mode) { return mode == kWriteArea || mode == kWriteAfterErase; }
  // Compares and keeps the lowest failing index; verification never stops early.
  static void Check(uint16_t read, uint16_t expected, int index, bool& result, int32_t* firstFail);

  ProgressListener* progress_ = nullptr;
  bool writeBlankWords_ = false;
  ChipCalibration calibration_;
};
