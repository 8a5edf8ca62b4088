#include "icsp/ChipCommandRunner.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "image/FamilyTraits.h"
#include "image/OutOfReachParts.h"

namespace {
constexpr std::array<MemoryArea, 3> kAreaOrder = {MemoryArea::kProgram, MemoryArea::kData,
                                                  MemoryArea::kConfig};

// The first index of `area` where the two images differ, -1 where they agree.
template <size_t N>
int32_t FirstDifference(const std::array<uint16_t, N>& a, const std::array<uint16_t, N>& b,
                        int count) {
  for (int i = 0; i < count && i < static_cast<int>(N); ++i) {
    if (a[static_cast<size_t>(i)] != b[static_cast<size_t>(i)]) return i;
  }
  return -1;
}

std::optional<AreaOutcome> ReadsDisagree(const MemoryImage& first, const MemoryImage& second) {
  if (const int32_t i = FirstDifference(first.program, second.program, first.ProgramWords());
      i >= 0) {
    return AreaOutcome{.area = MemoryArea::kProgram, .ok = false, .firstFail = i};
  }
  if (const int32_t i = FirstDifference(first.data, second.data, first.DataBytes()); i >= 0) {
    return AreaOutcome{.area = MemoryArea::kData, .ok = false, .firstFail = i};
  }
  if (FirstDifference(first.config, second.config, first.ConfigWords()) >= 0 ||
      FirstDifference(first.userId, second.userId, MemoryImage::kUserIdCount) >= 0) {
    return AreaOutcome{.area = MemoryArea::kConfig, .ok = false};
  }
  return std::nullopt;
}

// While it lives, every pass must show that the chip was in programming mode for it.
class PassProof {
 public:
  PassProof(PortAccess& port, std::optional<uint16_t> devid) : port_(port) {
    port_.ProveEveryPass(devid);
  }
  ~PassProof() { port_.ProveEveryPass(std::nullopt); }
  PassProof(const PassProof&) = delete;
  PassProof& operator=(const PassProof&) = delete;

  bool AllProven() const { return port_.UnprovenPasses() == 0; }

 private:
  PortAccess& port_;
};

// A row without a device ID leaves its passes unproven.
bool ProvesEveryPass(const MemoryImage& image) {
  return image.Current().devid != 0;
}

// Whether a write of `area` in `mode` reads every location of it back after the cycle that
// programmed it: a word-by-word area each word right after its cycle, in the pass that wrote
// it, a latched one in a pass after that one. The configuration area is read once more in a
// pass of its own, the first the chip enters under the configuration just written.
bool ReadBackAfterProgramming(int32_t mode, MemoryArea area) {
  if (mode != kWriteArea && mode != kWriteAfterErase) return false;
  return area != MemoryArea::kConfig;
}

void TakeCells(const MemoryImage& from, MemoryImage& to) {
  to.program = from.program;
  to.data = from.data;
  to.userId = from.userId;
  to.config = from.config;
}
}  // namespace

struct ChipCommandRunner::Plan {
  ChipCommand command;
  bool erase = false;  // the whole chip first
  bool read = false;   // the areas are read into the image instead of written or verified
  int32_t mode = kVerifyOnly;
  bool program = false;
  bool data = false;
  bool config = false;

  bool Runs(MemoryArea area) const {
    switch (area) {
      case MemoryArea::kProgram:
        return program;
      case MemoryArea::kData:
        return data;
      case MemoryArea::kConfig:
        return config;
    }
    return false;
  }
  bool HasAreas() const { return program || data || config; }
};

namespace {
// The row of each command stands at the command's own place, so that it is found by index.
template <size_t N>
constexpr bool InCommandOrder(const ChipCommandRunner::Plan (&plans)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (plans[i].command != static_cast<ChipCommand>(i)) return false;
  }
  return N == static_cast<size_t>(ChipCommand::kErase) + 1;
}
}  // namespace

const ChipCommandRunner::Plan& ChipCommandRunner::PlanOf(ChipCommand command) {
  static constexpr Plan kPlans[] = {
      {.command = ChipCommand::kWriteAll,
       .erase = true,
       .mode = kWriteAfterErase,
       .program = true,
       .data = true,
       .config = true},
      {.command = ChipCommand::kWriteProgram, .mode = kWriteArea, .program = true},
      {.command = ChipCommand::kWriteData, .mode = kWriteArea, .data = true},
      {.command = ChipCommand::kWriteConfig, .mode = kWriteArea, .config = true},
      {.command = ChipCommand::kVerify,
       .mode = kVerifyOnly,
       .program = true,
       .data = true,
       .config = true},
      {.command = ChipCommand::kRead, .read = true, .program = true, .data = true, .config = true},
      {.command = ChipCommand::kErase, .erase = true},
  };
  static_assert(InCommandOrder(kPlans));
  return kPlans[static_cast<size_t>(command)];
}

ChipCommandRunner::ChipCommandRunner(CProgrammer& programmer, TimeSource& clock)
    : programmer_(programmer), clock_(clock) {}

ChipOutcome ChipCommandRunner::Run(ChipCommand command, MemoryImage& image,
                                   ChipCommandListener* listener) {
  ChipOutcome outcome = RunPlan(PlanOf(command), image, listener);
  if (std::string why; !programmer_.port.FlushHardware(&why)) {
    outcome.notSavedReason = why;
    outcome.Fail(ChipFault::kNotSaved);
  }
  return outcome;
}

ChipOutcome ChipCommandRunner::RunPlan(const Plan& plan, MemoryImage& image,
                                       ChipCommandListener* listener) {
  ChipOutcome outcome;
  if (OutOfReachFamily(image.Current().devName)) {
    outcome.Fail(ChipFault::kOutOfReach);
    return outcome;
  }
  // A blank chip and an empty socket read alike, so no command counts unless a chip gave
  // its device ID before it and the same ID after it. A row without an ID cannot be checked.
  const bool checked = image.Current().devid != 0;
  uint16_t before = checked ? programmer_.ReadDeviceId(image.Current()) : 0;
  if (checked && NobodyAnswered(before)) {
    outcome.Fail(RunsItsProgram(image) ? ChipFault::kNeedsVppFirst : ChipFault::kNoAnswer);
    return outcome;
  }
  if (checked && !SelectedPartAnswered(image, before, listener, outcome)) return outcome;
  outcome.presenceUnchecked = !checked;
  std::optional<MemoryImage> read;
  bool everyPassProven = true;
  {
    const PassProof proof(programmer_.port, checked ? std::optional(before) : std::nullopt);
    read = RunPasses(plan, image, listener, outcome);
    everyPassProven = proof.AllProven();
  }
  // A configuration just written may set the chip running its own program.
  if (checked && !SameIdAfter(image.Current(), before)) {
    outcome.Fail(RunsItsProgram(image) ? ChipFault::kNeedsVppFirst : ChipFault::kStoppedAnswering);
  } else if (!everyPassProven) {
    outcome.Fail(RunsItsProgram(image) ? ChipFault::kNeedsVppFirst : ChipFault::kPassUnanswered);
  }
  // The chip's content is only what two whole reads agreed on, from a chip that still
  // answers; until then the image stays as it was.
  if (read && outcome.ok) {
    TakeCells(*read, image);
    outcome.protection = ProtectionOf(image, image.config[0]);
  }
  return outcome;
}

std::optional<MemoryImage> ChipCommandRunner::RunPasses(const Plan& plan, MemoryImage& image,
                                                        ChipCommandListener* listener,
                                                        ChipOutcome& outcome) {
  const double commandStart = clock_.Seconds();
  if (plan.erase && !Erase(image, listener, outcome)) return std::nullopt;
  // A write compares every area it erased anyway; an erase alone must look for itself.
  if (plan.erase && !plan.HasAreas()) CheckErased(image, outcome);
  // A protected area reads as zeros whatever it holds, so nothing of it can be compared; a
  // write's erase should have lifted the protection, and may not have.
  if (!plan.read && plan.HasAreas()) {
    const ProtectedAreas onChip = ProtectionOnChip(image);
    if ((plan.program && onChip.program) || (plan.data && onChip.data)) {
      outcome.protection = onChip;
      outcome.Fail(ChipFault::kProtected);
      return std::nullopt;
    }
  }
  // A write's time is that of its areas, as the window has always counted it.
  const double start = plan.HasAreas() ? clock_.Seconds() : commandStart;
  std::optional<MemoryImage> read;
  if (plan.read) {
    read = ReadTwice(plan, image, listener, outcome);
  } else {
    RunAreas(plan, image, listener, outcome);
  }
  outcome.seconds = clock_.Seconds() - start;
  return read;
}

ProtectedAreas ChipCommandRunner::ProtectionOf(const MemoryImage& image, uint16_t configWord) {
  return ProtectedAreasOf(image.Current(), configWord);
}

// A stuck cell, an erase time cut short or a supply lost in the erase leave what the chip held.
void ChipCommandRunner::CheckErased(const MemoryImage& image, ChipOutcome& outcome) {
  const AreaOutcome unerased = programmer_.FirstUnerased(image);
  if (unerased.ok) return;
  outcome.Add(unerased);
  outcome.Fail(ChipFault::kNotErased);
}

ProtectedAreas ChipCommandRunner::ProtectionOnChip(const MemoryImage& image) {
  MemoryImage chip = image;
  programmer_.ReadConfig(chip);
  return ProtectionOf(image, chip.config[0]);
}

bool ChipCommandRunner::RunsItsProgram(const MemoryImage& image) const {
  return image.Family().vppFirst && programmer_.port.EntryUnanswered();
}

ChipOutcome ChipCommandRunner::CheckSelectedPart(const MemoryImage& image,
                                                 ChipCommandListener* listener) {
  ChipOutcome outcome;
  if (image.Current().devid == 0) return outcome;
  uint16_t chipId = programmer_.ReadDeviceId(image.Current());
  if (NobodyAnswered(chipId)) {
    outcome.Fail(RunsItsProgram(image) ? ChipFault::kNeedsVppFirst : ChipFault::kNoAnswer);
    return outcome;
  }
  SelectedPartAnswered(image, chipId, listener, outcome);
  return outcome;
}

bool ChipCommandRunner::SelectedPartAnswered(const MemoryImage& image, uint16_t& chipId,
                                             ChipCommandListener* listener, ChipOutcome& outcome) {
  const DeviceInfo& row = image.Current();
  if (chipId == row.devid) return true;
  // A disturbed read gives some other ID too: the selected part must be missed twice.
  if (const uint16_t again = programmer_.ReadDeviceId(row); again == row.devid) {
    chipId = again;
    return true;
  }
  PartMismatch mismatch{.selected = row.devName, .chipDevid = chipId, .chipName = {}};
  if (const std::optional<int32_t> index = MatchDeviceId(image.Devices(), chipId)) {
    mismatch.chipName = image.Devices()[static_cast<size_t>(*index)].devName;
  }
  if (listener != nullptr && listener->GoOnWithOtherPart(mismatch)) return true;
  outcome.mismatch = std::move(mismatch);
  outcome.Fail(ChipFault::kWrongPart);
  return false;
}

bool ChipCommandRunner::Erase(const MemoryImage& image, ChipCommandListener* listener,
                              ChipOutcome& outcome) {
  const std::optional<ChipCalibration> keep = CalibrationToKeep(image, listener);
  if (!keep) {
    outcome.calibration = programmer_.Calibration();
    outcome.Fail(ChipFault::kCalibrationUnknown);
    return false;
  }
  if (programmer_.EraseDevice(image.Current(), *keep)) {
    return true;
  }
  outcome.calibration = *keep;
  outcome.Fail(ChipFault::kCalibrationNotKept);
  return false;
}

std::optional<ChipCalibration> ChipCommandRunner::CalibrationToKeep(const MemoryImage& image,
                                                                    ChipCommandListener* listener) {
  const ChipCalibration& read = programmer_.ReadCalibrationOf(image.Current());
  if (image.Family().calibration != CalibrationKind::kOsccalAndBandGap || read.CanBePutBack()) {
    return read;
  }
  const CalibrationAnswer answer =
      listener != nullptr ? listener->CalibrationUnknown(read) : CalibrationAnswer{};
  if (!answer.erase) return std::nullopt;
  ChipCalibration keep = read;
  if (answer.osccal && IsRetlw(*answer.osccal)) keep.osccal = answer.osccal;
  return keep;
}

bool ChipCommandRunner::SameIdAfter(const DeviceInfo& device, uint16_t before) {
  // One disturbed read is not yet a chip gone: it must read wrong twice.
  return programmer_.ReadDeviceId(device) == before || programmer_.ReadDeviceId(device) == before;
}

std::optional<MemoryImage> ChipCommandRunner::ReadTwice(const Plan& plan, const MemoryImage& image,
                                                        ChipCommandListener* listener,
                                                        ChipOutcome& outcome) {
  MemoryImage first = image;
  RunAreas(plan, first, listener, outcome);
  MemoryImage second = image;
  RunAreas(plan, second, nullptr, outcome);
  if (const std::optional<AreaOutcome> differs = ReadsDisagree(first, second)) {
    outcome.Add(*differs);
    outcome.Fail(ChipFault::kUnsteadyRead);
    return std::nullopt;
  }
  return first;
}

Detection ChipCommandRunner::Detect(const DeviceList& devices) {
  const double start = clock_.Seconds();
  Detection detection = DetectDevice(programmer_, devices);
  detection.seconds = clock_.Seconds() - start;
  return detection;
}

void ChipCommandRunner::RunAreas(const Plan& plan, MemoryImage& image,
                                 ChipCommandListener* listener, ChipOutcome& outcome) {
  for (const MemoryArea area : kAreaOrder) {
    if (!plan.Runs(area)) continue;
    if (listener != nullptr && !listener->BeforeArea(area)) {
      outcome.Add({.area = area, .ok = false, .firstFail = -1});
      continue;
    }
    const AreaOutcome result = RunArea(plan, area, image);
    outcome.Add(result);
    if (listener != nullptr) listener->AfterArea(result);
  }
}

AreaOutcome ChipCommandRunner::RunArea(const Plan& plan, MemoryArea area, MemoryImage& image) {
  AreaOutcome result{.area = area};
  if (plan.read) {
    ReadArea(area, image);
    return result;
  }
  result = CompareArea(plan.mode, area, image);
  // A chip whose supply fails inside a pass reads as nobody driving the line until the next
  // pass powers it again, and the rest of the pass "verifies" wherever the file is blank: the
  // area counts only when a second pass of its own reads it as the image too. A write has
  // read every location back after programming it; where every pass proves the chip answered
  // in it, that read-back is sound and one more pass adds nothing.
  if (result.ok && !(ProvesEveryPass(image) && ReadBackAfterProgramming(plan.mode, area))) {
    result = CompareArea(kVerifyOnly, area, image);
  }
  // The read-back that failed may have been a misread of a noisy line, or of a chip whose
  // supply failed inside the pass: the address named is where the chip holds otherwise.
  if (!result.ok) result.firstFail = FirstDifference(area, image);
  return result;
}

int32_t ChipCommandRunner::FirstDifference(MemoryArea area, const MemoryImage& image) {
  switch (area) {
    case MemoryArea::kProgram:
      return programmer_.FirstProgramDifference(image);
    case MemoryArea::kData:
      return programmer_.FirstDataDifference(image);
    case MemoryArea::kConfig:
      break;
  }
  return -1;
}

AreaOutcome ChipCommandRunner::CompareArea(int32_t mode, MemoryArea area, MemoryImage& image) {
  AreaOutcome result{.area = area};
  switch (area) {
    case MemoryArea::kProgram:
      result.ok = programmer_.WriteVerifyProgram(mode, image);
      result.firstFail = programmer_.firstFailProgram;
      break;
    case MemoryArea::kData:
      result.ok = programmer_.WriteVerifyData(mode, image);
      result.firstFail = programmer_.firstFailData;
      break;
    case MemoryArea::kConfig:
      result.ok = programmer_.WriteVerifyConfig(mode, image);
      break;
  }
  return result;
}

void ChipCommandRunner::ReadArea(MemoryArea area, MemoryImage& image) {
  switch (area) {
    case MemoryArea::kProgram:
      programmer_.ReadProgram(image);
      break;
    case MemoryArea::kData:
      programmer_.ReadData(image);
      break;
    case MemoryArea::kConfig:
      programmer_.ReadConfig(image);
      break;
  }
}
