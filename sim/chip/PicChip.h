#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/SimChip.h"
#include "sim/chip/ChipMemory.h"
#include "sim/chip/ChipOptions.h"
#include "sim/chip/Family.h"
#include "sim/chip/IcspShifter.h"
#include "sim/chip/PartTable.h"
#include "sim/chip/ProgramCycle.h"

// One simulated PIC16 flash part in the socket: its supply and programming-mode entry, the
// address counter, the write latches, the timed programming and erase cycles, code
// protection, the memory file and the faults it was made with.
class PicChip : public SimChip {
 public:
  enum class State { kOff, kRunning, kProgramming, kPowerLost };

  // Counts of what happened to the chip since it was made, for tests to check.
  struct Stats {
    int64_t cyclesStarted = 0;
    int64_t cyclesCompleted = 0;
    int64_t cyclesTooShort = 0;     // cut off before their minimum time: the cells kept their value
    int64_t cyclesInterrupted = 0;  // by a power loss
    // Externally timed cycles that another command than their End Programming ended, or the
    // end of programming mode: the cells kept their value.
    int64_t cyclesNotEnded = 0;
    // Programming-mode entries the chip did not take: a line high as VPP rose or at entry,
    // low for less than tset0 before VPP rose, or moved within thld0 after the entry.
    int64_t entriesRefused = 0;
    // Pin changes at which the programmer drove the data line against the chip's level.
    int64_t dataClashes = 0;
  };

  PicChip(const PartSpec& part, ChipMemory memory, SimChipOptions options);
  ~PicChip() override;
  PicChip(const PicChip&) = delete;
  PicChip& operator=(const PicChip&) = delete;

  void Drive(const PinLevels& pins, int64_t ns) override;
  std::optional<bool> DataOut(int64_t ns) override;

  const PartSpec& Part() const { return part_; }
  const FamilySpec& Family() const { return family_; }
  State CurrentState() const { return state_; }
  uint32_t AddressCounter() const { return pc_; }
  const Stats& Statistics() const { return stats_; }

  // The cells as stored. Tests may change them between programming passes; the memory file
  // takes the changes when the chip next leaves programming mode, loses power or goes.
  ChipMemory& Memory() { return memory_; }
  const ChipMemory& Memory() const { return memory_; }
  // A location as the chip reads it out over ICSP in programming mode (protection applied).
  uint16_t ReadOut(ChipArea area, uint32_t address) const;

  // Writes the memory file now (does nothing without one). False with `error` set when the
  // file cannot be written; the previous file then stays as it was.
  bool Save(std::string* error);
  // Saves what changed since the last save that succeeded, whenever that was: false, with the
  // reason, while the memory file does not hold the chip.
  bool Flush(std::string* error) override;
  // The error of the last save the chip made on its own (at leaving programming mode, at a
  // power loss or when destroyed); empty when it succeeded.
  const std::string& LastSaveError() const { return lastSaveError_; }

 private:
  void CheckPowerLoss(int64_t ns);
  void OnSupply(const PinLevels& pins, int64_t ns);
  void TryEnter(const PinLevels& pins, bool vddFirst, int64_t ns);
  void RefuseEntry();
  void Leave(int64_t ns);
  void LosePower(int64_t ns);
  void OnClock(const PinLevels& pins, int64_t ns);
  bool SampledData(const PinLevels& pins, int64_t ns) const;
  void OnCommand(uint8_t code, int64_t firstEdgeNs, int64_t ns);
  void OnWord(uint16_t word);
  void LatchWord(uint16_t word);
  void StartCycle(CycleKind kind, int64_t minNs, int64_t ns, uint8_t endCode = 0);
  void StartRuleCycle(const CycleRule& codeRule, const CycleRule& dataRule, int64_t ns);
  // Judges the cycle in progress at `ns`, where `command` (none: the end of programming
  // mode) comes after it.
  void SettleCycle(int64_t ns, std::optional<uint8_t> command = std::nullopt);
  void SettleFinishedCycle(int64_t ns);
  void ApplyCycle(CycleOutcome outcome);
  bool RunsUserCodeAtPowerUp() const;
  uint16_t ReadCodeSpace(uint32_t pc) const;
  Protection CurrentProtection() const;
  void SaveIfChanged();

  const PartSpec& part_;
  const FamilySpec& family_;
  ChipMemory memory_;
  SimChipOptions options_;
  uint16_t deviceIdWord_;

  State state_ = State::kOff;
  PinLevels last_{};
  int64_t lastNs_ = 0;
  std::optional<int64_t> linesLowSinceNs_;  // PGC and PGD have both been low since then
  bool vppRoseWithLinesLow_ = false;        // and had been for tset0 as VPP rose
  int64_t enteredNs_ = 0;
  IcspShifter shifter_;
  uint32_t pc_ = 0;
  WriteLatches latches_;
  bool lastLoadWasData_ = false;
  uint8_t frameCommand_ = 0;
  std::optional<PendingCycle> pending_;
  uint8_t lastCommand_ = 0xFF;
  bool eraseSetupHalf_ = false;  // the first command of the erase setup pair came last
  bool eraseArmed_ = false;
  bool programStopped_ = false;  // VPP stopped the chip's own program (vppStopsProgram)
  bool powerLossSpent_ = false;
  Stats stats_;
  std::string lastSaveError_;
};
