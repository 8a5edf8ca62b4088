#include "sim/chip/PicChip.h"

#include <algorithm>
#include <utility>

#include "sim/chip/MemoryFile.h"

namespace {

constexpr uint32_t kConfig1 = 0x2007;
constexpr uint32_t kConfig2 = 0x2008;
constexpr uint32_t kDeviceIdCell = 0x2006;
constexpr uint32_t kUserIdFirst = 0x2000;
constexpr uint32_t kUserIdCount = 4;

// Entry timing of the programming datasheets: PGC and PGD low for tset0 before MCLR rises,
// and held low for thld0 after the entry before anything is clocked.
constexpr int64_t kTset0Ns = 100;
constexpr int64_t kThld0Ns = 5000;

bool Has(uint32_t set, uint8_t code) {
  return code < 32 && ((set >> code) & 1u) != 0;
}

bool IsBulkErase(CycleKind kind) {
  return kind == CycleKind::kBulkProgram || kind == CycleKind::kBulkData;
}

// Unimplemented bits of a configuration word read back as 1, or as 0 where the family says.
uint16_t AsRead(const FamilySpec& family, uint16_t value, uint16_t implemented) {
  const uint16_t unimplemented =
      family.unimplementedConfigBitsReadZero ? 0 : static_cast<uint16_t>(~implemented & 0x3FFF);
  return static_cast<uint16_t>((value & implemented) | unimplemented);
}

// The program counter counts through 0x0000-0x1FFF and, once in configuration memory,
// through 0x2000-0x3FFF, each range wrapping onto its own start.
uint32_t NextPc(uint32_t pc) {
  return (pc & 0x2000) | ((pc + 1) & 0x1FFF);
}

// A cell whose cycle lost its power half-way: an erase has not begun to show, a write has
// got only its low bits in (after its erase, for an erase/write cycle).
uint16_t CutShort(CycleKind kind, const CellWrite& write, const ChipMemory& memory) {
  const uint16_t old = memory.Get(write.area, write.address);
  const uint16_t blank = ChipMemory::BlankValue(write.area);
  const uint16_t notYetWritten = blank & ~(blank >> (write.area == ChipArea::kData ? 4 : 7));
  switch (kind) {
    case CycleKind::kEraseWrite:
      return write.value | notYetWritten;
    case CycleKind::kProgramOnly:
      return old & (write.value | notYetWritten);
    default:
      return old;
  }
}

}  // namespace

PicChip::PicChip(const PartSpec& part, ChipMemory memory, SimChipOptions options)
    : part_(part),
      family_(FamilyOf(part.family)),
      memory_(std::move(memory)),
      options_(std::move(options)),
      deviceIdWord_(
          part.deviceId == 0
              ? ChipMemory::kBlankWord
              : static_cast<uint16_t>(part.deviceId | options_.revision.value_or(part.revision))) {}

PicChip::~PicChip() {
  SaveIfChanged();
}

void PicChip::Drive(const PinLevels& pins, int64_t ns) {
  ns = std::max(ns, lastNs_);
  lastNs_ = ns;
  CheckPowerLoss(ns);
  SettleFinishedCycle(ns);
  if (state_ == State::kProgramming && pins.dataDriven) {
    const std::optional<bool> chipLevel = shifter_.Out(ns);
    if (chipLevel && *chipLevel != pins.data) ++stats_.dataClashes;
  }
  if (pins.clock || pins.data) {
    linesLowSinceNs_.reset();
  } else if (!linesLowSinceNs_) {
    linesLowSinceNs_ = ns;
  }
  if (state_ == State::kProgramming && ns - enteredNs_ < kThld0Ns &&
      (pins.clock != last_.clock || pins.data != last_.data)) {
    RefuseEntry();
  }
  if (pins.vdd != last_.vdd || pins.vpp != last_.vpp) {
    OnSupply(pins, ns);
  } else if (state_ == State::kProgramming && pins.clock != last_.clock) {
    OnClock(pins, ns);
  }
  last_ = pins;
}

std::optional<bool> PicChip::DataOut(int64_t ns) {
  ns = std::max(ns, lastNs_);
  lastNs_ = ns;
  CheckPowerLoss(ns);
  SettleFinishedCycle(ns);
  if (state_ != State::kProgramming) return std::nullopt;
  return shifter_.Out(ns);
}

uint16_t PicChip::ReadOut(ChipArea area, uint32_t address) const {
  const Protection protection = CurrentProtection();
  switch (area) {
    case ChipArea::kProgram:
      return address >= protection.firstProtectedWord ? 0 : memory_.Get(area, address);
    case ChipArea::kData:
      return protection.data ? 0 : memory_.Get(area, address);
    case ChipArea::kConfig:
      break;
  }
  if (address == kDeviceIdCell) return deviceIdWord_;
  if (address == kConfig1) {
    return AsRead(family_, memory_.Get(area, address), part_.config1Implemented);
  }
  if (address == kConfig2 && part_.config2Implemented != 0) {
    return AsRead(family_, memory_.Get(area, address), part_.config2Implemented);
  }
  if (address >= kUserIdFirst && address < kUserIdFirst + kUserIdCount) {
    return memory_.Get(area, address) & family_.userIdReadMask;
  }
  return memory_.Get(area, address);
}

bool PicChip::Save(std::string* error) {
  if (options_.memoryFile.empty()) return true;
  if (!SaveMemoryFile(options_.memoryFile, part_, memory_, error)) return false;
  memory_.ClearChanged();
  return true;
}

bool PicChip::Flush(std::string* error) {
  SaveIfChanged();
  if (lastSaveError_.empty()) return true;
  if (error != nullptr) *error = lastSaveError_;
  return false;
}

void PicChip::SaveIfChanged() {
  if (options_.memoryFile.empty() || !memory_.Changed()) return;
  std::string error;
  if (Save(&error)) {
    lastSaveError_.clear();
  } else {
    lastSaveError_ = error;
  }
}

void PicChip::CheckPowerLoss(int64_t ns) {
  if (powerLossSpent_ || !options_.powerLossAtNs || ns < *options_.powerLossAtNs) return;
  if (state_ == State::kOff || state_ == State::kPowerLost) return;
  LosePower(*options_.powerLossAtNs);
}

void PicChip::LosePower(int64_t ns) {
  if (pending_) {
    const bool done = ns - pending_->startNs >= pending_->minNs;
    ApplyCycle(done ? CycleOutcome::kCompleted : CycleOutcome::kInterrupted);
  }
  powerLossSpent_ = true;
  state_ = State::kPowerLost;
  shifter_.Reset();
  SaveIfChanged();
}

void PicChip::OnSupply(const PinLevels& pins, int64_t ns) {
  if (pins.vpp && !last_.vpp) {
    vppRoseWithLinesLow_ = linesLowSinceNs_ && ns - *linesLowSinceNs_ >= kTset0Ns;
  }
  if (state_ == State::kPowerLost) {
    // The chip stays dead until its supply has really been taken away and given back.
    if (!pins.vdd) state_ = State::kOff;
    return;
  }
  if (!pins.vdd) {
    if (state_ == State::kProgramming) Leave(ns);
    state_ = State::kOff;
    programStopped_ = false;
    return;
  }
  if (!last_.vdd) {
    if (pins.vpp) {
      TryEnter(pins, /*vddFirst=*/false, ns);
    } else {
      state_ = State::kRunning;
    }
    return;
  }
  if (pins.vpp && !last_.vpp) {
    TryEnter(pins, /*vddFirst=*/true, ns);
  } else if (!pins.vpp && last_.vpp) {
    if (state_ == State::kProgramming) Leave(ns);
    state_ = State::kRunning;
  }
}

void PicChip::TryEnter(const PinLevels& pins, bool vddFirst, int64_t ns) {
  const bool linesLow = !pins.clock && !pins.data && vppRoseWithLinesLow_;
  const bool programHasTheLines = vddFirst && RunsUserCodeAtPowerUp() && !programStopped_;
  if (!linesLow || programHasTheLines) {
    RefuseEntry();
    if (programHasTheLines && options_.vppStopsProgram) programStopped_ = true;
    return;
  }
  state_ = State::kProgramming;
  enteredNs_ = ns;
  pc_ = 0;
  latches_.Reset();
  lastLoadWasData_ = false;
  shifter_.Reset();
  pending_.reset();
  lastCommand_ = 0xFF;
  eraseSetupHalf_ = false;
  eraseArmed_ = false;
}

// The chip stays in its running state, driving nothing, until VPP is lowered and raised again.
void PicChip::RefuseEntry() {
  ++stats_.entriesRefused;
  shifter_.Reset();
  state_ = State::kRunning;
}

// With MCLR as a plain input and the internal oscillator, a part powered up before VPP
// arrives runs its own program at once and may drive the clock and data pins: the entry
// is then not taken.
bool PicChip::RunsUserCodeAtPowerUp() const {
  if (!family_.hasMclreBit) return false;
  const uint16_t config = ReadOut(ChipArea::kConfig, kConfig1);
  const bool mclrEnabled = (config & 0x0020) != 0;
  const unsigned fosc = family_.oscillatorBits == OscillatorBits::kFoscAt2To0
                            ? config & 0x7u
                            : ((config >> 2) & 0x4u) | (config & 0x3u);
  return !mclrEnabled && (fosc == 4 || fosc == 5);
}

void PicChip::Leave(int64_t ns) {
  SettleCycle(ns);
  pc_ = 0;
  shifter_.Reset();
  state_ = State::kRunning;
  SaveIfChanged();
}

void PicChip::OnClock(const PinLevels& pins, int64_t ns) {
  if (pins.clock) {
    shifter_.Rise(ns);
    return;
  }
  const IcspShifter::Event event = shifter_.Fall(SampledData(pins, ns), ns);
  if (event.kind == IcspShifter::Event::Kind::kCommand) {
    OnCommand(static_cast<uint8_t>(event.value), event.firstEdgeNs, ns);
  } else if (event.kind == IcspShifter::Event::Kind::kWord) {
    OnWord(event.value);
  }
}

// The level on the data line at a falling clock edge: the programmer's while it drives the
// line, else the chip's own, else what the programmer's released output leaves on it.
bool PicChip::SampledData(const PinLevels& pins, int64_t ns) const {
  if (pins.dataDriven) return pins.data;
  return shifter_.Out(ns).value_or(pins.data);
}

void PicChip::OnCommand(uint8_t code, int64_t firstEdgeNs, int64_t ns) {
  const bool known = Has(family_.commands, code) && !Has(part_.missingCommands, code);
  const bool isBegin =
      code == icsp_code::kBeginEraseProgram || code == icsp_code::kBeginProgramOnly;
  if (known && isBegin && pending_ && IsBulkErase(pending_->kind) && family_.bulkEraseTakesBegin &&
      (lastCommand_ == icsp_code::kBulkEraseProgram || lastCommand_ == icsp_code::kBulkEraseData)) {
    pending_->startNs = ns;
    lastCommand_ = code;
    return;
  }
  // Any clock activity ends the cycle in progress: too early, and the cells keep their value.
  SettleCycle(firstEdgeNs, code);

  if (known && code == icsp_code::kEraseSetup1) {
    eraseSetupHalf_ = true;
  } else {
    if (known && code == icsp_code::kEraseSetup2 && eraseSetupHalf_) eraseArmed_ = !eraseArmed_;
    eraseSetupHalf_ = false;
  }
  lastCommand_ = code;
  if (!known) return;

  switch (code) {
    case icsp_code::kLoadConfig:
      pc_ = kConfigSpaceBase;
      [[fallthrough]];
    case icsp_code::kLoadProgram:
    case icsp_code::kLoadData:
      frameCommand_ = code;
      shifter_.ExpectWrite();
      break;
    case icsp_code::kReadProgram:
      shifter_.ExpectRead(ReadCodeSpace(pc_));
      break;
    case icsp_code::kReadData:
      shifter_.ExpectRead(ReadOut(ChipArea::kData, DataAddressAt(part_, pc_)));
      break;
    case icsp_code::kIncrement:
      pc_ = NextPc(pc_);
      break;
    case icsp_code::kBeginEraseProgram:
      if (eraseArmed_) {
        StartCycle(CycleKind::kSetupErase, family_.setupEraseNs, ns);
      } else {
        StartRuleCycle(family_.beginEraseProgramCode, family_.beginEraseProgramData, ns);
      }
      break;
    case icsp_code::kBeginProgramOnly:
      StartRuleCycle(family_.beginProgramOnlyCode, family_.beginProgramOnlyData, ns);
      break;
    case icsp_code::kBulkEraseProgram:
      StartCycle(CycleKind::kBulkProgram, family_.bulkEraseNs, ns);
      break;
    case icsp_code::kBulkEraseData:
      StartCycle(CycleKind::kBulkData, family_.bulkEraseNs, ns);
      break;
    case icsp_code::kChipErase:
      StartCycle(CycleKind::kChipErase, family_.chipEraseNs, ns);
      break;
    case icsp_code::kRowEraseProgram:
      lastLoadWasData_ = false;
      StartCycle(family_.rowEraseProgram.kind, family_.rowEraseProgram.minNs, ns);
      break;
    default:
      break;  // End Programming and the setup pair only end or arm cycles
  }
}

void PicChip::OnWord(uint16_t word) {
  const uint16_t value = word & 0x3FFF;
  if (frameCommand_ == icsp_code::kLoadData) {
    latches_.dataByte = value & 0xFF;
    lastLoadWasData_ = true;
    return;
  }
  LatchWord(value);
}

void PicChip::LatchWord(uint16_t word) {
  const uint32_t index = pc_ & (LatchWordsOf(part_) - 1);
  latches_.words[index] = word;
  latches_.loaded = static_cast<uint8_t>(latches_.loaded | (1u << index));
  lastLoadWasData_ = false;
}

void PicChip::StartRuleCycle(const CycleRule& codeRule, const CycleRule& dataRule, int64_t ns) {
  const CycleRule& rule = lastLoadWasData_ ? dataRule : codeRule;
  const bool onConfig = !lastLoadWasData_ && CodeCellAt(part_, pc_).area == ChipArea::kConfig;
  StartCycle(rule.kind, onConfig ? std::max(rule.minNs, family_.configCycleNs) : rule.minNs, ns,
             rule.endCode);
}

void PicChip::StartCycle(CycleKind kind, int64_t minNs, int64_t ns, uint8_t endCode) {
  if (kind == CycleKind::kNone) return;
  pending_ =
      PendingCycle{kind, lastLoadWasData_, pc_, ns, std::max(minNs, part_.minCycleNs), endCode};
  const bool failsNow = !powerLossSpent_ && options_.powerLossAfterCycles &&
                        stats_.cyclesStarted == *options_.powerLossAfterCycles;
  ++stats_.cyclesStarted;
  if (failsNow) LosePower(ns);
}

void PicChip::SettleCycle(int64_t ns, std::optional<uint8_t> command) {
  if (!pending_) return;
  if (pending_->endCode != 0 && command != pending_->endCode) {
    ApplyCycle(CycleOutcome::kNotEnded);
    return;
  }
  ApplyCycle(ns - pending_->startNs >= pending_->minNs ? CycleOutcome::kCompleted
                                                       : CycleOutcome::kTooShort);
}

// A cycle that has run its time is done, whatever comes after it, unless it waits for its
// End Programming command.
void PicChip::SettleFinishedCycle(int64_t ns) {
  if (pending_ && pending_->endCode == 0 && ns - pending_->startNs >= pending_->minNs) {
    SettleCycle(ns);
  }
}

void PicChip::ApplyCycle(CycleOutcome outcome) {
  const std::vector<CellWrite> writes =
      PlanCycle(*pending_, part_, family_, memory_, latches_, CurrentProtection());
  switch (outcome) {
    case CycleOutcome::kCompleted:
      for (const CellWrite& write : writes) memory_.Set(write.area, write.address, write.value);
      ++stats_.cyclesCompleted;
      break;
    case CycleOutcome::kTooShort:
      ++stats_.cyclesTooShort;
      break;
    case CycleOutcome::kNotEnded:
      ++stats_.cyclesNotEnded;
      break;
    case CycleOutcome::kInterrupted:
      for (const CellWrite& write : writes) {
        memory_.Set(write.area, write.address, CutShort(pending_->kind, write, memory_));
      }
      ++stats_.cyclesInterrupted;
      break;
  }
  latches_.EndCycle();
  pending_.reset();
}

uint16_t PicChip::ReadCodeSpace(uint32_t pc) const {
  const CodeCell cell = CodeCellAt(part_, pc);
  return ReadOut(cell.area, cell.address);
}

Protection PicChip::CurrentProtection() const {
  return ProtectionOf(
      part_, family_,
      AsRead(family_, memory_.Get(ChipArea::kConfig, kConfig1), part_.config1Implemented));
}
