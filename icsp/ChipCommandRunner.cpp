#include "icsp/ChipCommandRunner.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {
constexpr std::array<MemoryArea, 3> kAreaOrder = {MemoryArea::kProgram, MemoryArea::kData,
                                                  MemoryArea::kConfig};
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
  const Plan& plan = PlanOf(command);
  ChipOutcome outcome;
  // Every chip command passes through these steps, so a check that must hold for all of
  // them belongs around them.
  double start = clock_.Seconds();
  if (plan.erase) {
    programmer_.EraseDevice(image.Current().devType, image.Current().waitTERA);
    // A write's time is that of its areas, as the window has always counted it.
    if (plan.HasAreas()) start = clock_.Seconds();
  }
  RunAreas(plan, image, listener, outcome);
  outcome.seconds = clock_.Seconds() - start;
  return outcome;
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
  switch (area) {
    case MemoryArea::kProgram:
      result.ok = programmer_.WriteVerifyProgram(plan.mode, image);
      result.firstFail = programmer_.firstFailProgram;
      break;
    case MemoryArea::kData:
      result.ok = programmer_.WriteVerifyData(plan.mode, image);
      result.firstFail = programmer_.firstFailData;
      break;
    case MemoryArea::kConfig:
      result.ok = programmer_.WriteVerifyConfig(plan.mode, image);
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
