// The chip commands on a simulated chip that misbehaves as the fuzzer's bytes say: an empty
// socket, another part in it, code protection, stuck cells, a noisy data line, power lost
// after some cycles, waits cut short. A command may fail, but it must not crash, and it may
// report success only when the chip holds the image (write, verify) or the image holds the
// chip (read).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Alert.h"
#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "icsp/CProgrammer.h"
#include "icsp/ChipCommandRunner.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/PartTable.h"
#include "sim/chip/PicChip.h"
#include "tests/support/ChipHoldsImage.h"

namespace {

class SilentAlert : public Alert {
 public:
  void Show(std::string_view) override {}
};

// The shipped rows whose part the simulator knows.
const std::vector<DeviceInfo>& Rows() {
  static const std::vector<DeviceInfo> rows = [] {
    std::vector<DeviceInfo> known;
    const IniFile ini(TESVO_SHIPPED_INI);
    for (const DeviceInfo& row : ReadDeviceRows(ini))
      if (FindPart(row.devName) != nullptr) known.push_back(row);
    return known;
  }();
  return rows;
}

constexpr ChipCommand kCommands[] = {ChipCommand::kWriteAll,  ChipCommand::kWriteProgram,
                                     ChipCommand::kWriteData, ChipCommand::kWriteConfig,
                                     ChipCommand::kVerify,    ChipCommand::kRead,
                                     ChipCommand::kErase};

AnsweredAreas AreasOf(ChipCommand command) {
  switch (command) {
    case ChipCommand::kWriteProgram:
      return {.program = true};
    case ChipCommand::kWriteData:
      return {.data = true};
    case ChipCommand::kWriteConfig:
      return {.config = true};
    case ChipCommand::kErase:
      return {};
    default:
      return {.program = true, .data = true, .config = true};
  }
}

// Blank, zeros or the fuzzer's words, within `mask`.
template <typename Cells>
void Fill(Cells& cells, int count, uint16_t mask, FuzzedDataProvider& input) {
  const int kind = input.ConsumeIntegralInRange(0, 2);
  for (int i = 0; i < count; ++i) {
    uint16_t& cell = cells[static_cast<size_t>(i)];
    if (kind == 1) cell = 0;
    if (kind == 2) cell = static_cast<uint16_t>(input.ConsumeIntegral<uint16_t>() & mask);
  }
}

// What the run was, for the report of a finding.
struct RunDescription {
  const DeviceInfo* row = nullptr;
  const PartSpec* part = nullptr;
  ChipCommand command = ChipCommand::kWriteAll;
  const char* port = "";
  LineFaults faults;
  const SimChipOptions* options = nullptr;
};

[[noreturn]] void Trap(const char* what, const std::string& where, const RunDescription& run) {
  std::fprintf(stderr,
               "%s %s\n  row %s (waits %s/%s/%s), part %.*s, command %d, port %s, absent %d, "
               "undriven high %d, flip rate %g, protected %d, stuck cells %zu, power loss after "
               "%lld cycles\n",
               what, where.c_str(), run.row->devName.c_str(), run.row->waitTERA.Text().c_str(),
               run.row->waitTPROG.Text().c_str(), run.row->waittDPROG.Text().c_str(),
               static_cast<int>(run.part->name.size()), run.part->name.data(),
               static_cast<int>(run.command), run.port, run.faults.chipAbsent,
               run.faults.undrivenHigh, run.faults.flipRate, run.options->codeProtected,
               run.options->stuckCells.size(),
               static_cast<long long>(run.options->powerLossAfterCycles.value_or(-1)));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<DeviceInfo>& rows = Rows();
  if (rows.empty()) std::abort();
  FuzzedDataProvider input(data, size);
  DeviceInfo row = rows[input.ConsumeIntegralInRange<size_t>(0, rows.size() - 1)];
  const ChipCommand command = input.PickValueInArray(kCommands);
  const bool serial = input.ConsumeBool();
  const bool hasId = row.devid != 0;

  // Without a device ID an empty socket, a dead chip, a chip the programmer cannot read (the
  // serial port's data input without its pull-up) or another part cannot be told from a blank
  // chip of the row's part: those faults need a row with an ID. Parts that share an ID cannot
  // be told apart by any programmer: another part has an ID of its own.
  const PartSpec* part = FindPart(row.devName);
  if (hasId && input.ConsumeBool()) {
    std::vector<const PartSpec*> others;
    for (const PartSpec& other : AllParts())
      if (other.deviceId != 0 && other.deviceId != part->deviceId) others.push_back(&other);
    if (!others.empty()) part = others[input.ConsumeIntegralInRange<size_t>(0, others.size() - 1)];
  }
  LineFaults faults;
  faults.chipAbsent = hasId && input.ConsumeProbability<double>() < 0.05;
  faults.undrivenHigh = !hasId || input.ConsumeBool();
  if (input.ConsumeProbability<double>() < 0.2)
    faults.flipRate = 1e-5 * static_cast<double>(input.ConsumeIntegralInRange(1, 1000));
  faults.seed = input.ConsumeIntegral<uint32_t>();
  SimChipOptions options;
  options.codeProtected = input.ConsumeProbability<double>() < 0.1;
  for (int stuck = input.ConsumeIntegralInRange(0, 2); stuck > 0; --stuck) {
    const bool inData = input.ConsumeBool() && part->dataBytes > 0;
    const uint32_t cells = inData ? part->dataBytes : part->programWords;
    options.stuckCells.push_back({.area = inData ? ChipArea::kData : ChipArea::kProgram,
                                  .address = input.ConsumeIntegralInRange<uint32_t>(0, cells - 1),
                                  .value = static_cast<uint16_t>(input.ConsumeIntegral<uint16_t>() &
                                                                 (inData ? 0xFF : 0x3FFF))});
  }
  if (hasId && input.ConsumeProbability<double>() < 0.1)
    options.powerLossAfterCycles = input.ConsumeIntegralInRange<int64_t>(0, 600);
  // A wait cut short leaves a cell unwritten or unerased.
  WaitTime* waits[] = {&row.waitTPROG, &row.waittDPROG, &row.waitTERA};
  if (input.ConsumeProbability<double>() < 0.1) {
    WaitTime& wait = *input.PickValueInArray(waits);
    const int32_t tenths = wait.Tenths();
    wait = WaitTime::FromTenths(tenths > 0 ? input.ConsumeIntegralInRange(0, tenths - 1) : 0);
  }

  const char* portName = serial ? "COM1" : "LPT1";
  const RunDescription run{.row = &row,
                           .part = part,
                           .command = command,
                           .port = portName,
                           .faults = faults,
                           .options = &options};
  VirtualClock clock{10'000};
  SimPortIo io{clock};
  std::string error;
  std::unique_ptr<PicChip> chip = MakePicChip(part->name, options, &error);
  if (chip == nullptr) Trap("the simulator refused its own part", error, run);
  if (!io.AttachProgrammer(portName, chip.get(), faults)) Trap("no programmer", portName, run);
  SilentAlert alert;
  CProgrammer programmer(io, clock, alert);
  programmer.port.SetClkCycleTime(0);
  if (!programmer.port.SelectPortByName(portName)) Trap("the port did not open", portName, run);

  MemoryImage image;
  image.AddDevice(row);
  image.SetCurrentDevice(0);
  Fill(image.program, image.ProgramWords(), 0x3FFF, input);
  Fill(image.data, image.DataBytes(), 0xFF, input);
  Fill(image.userId, MemoryImage::kUserIdCount, 0x3FFF, input);
  // The configuration words of a blank chip keep protection off; the fuzzer's may set it.
  for (int i = 0; i < image.ConfigWords(); ++i) {
    const auto address = static_cast<uint32_t>(row.configBase + i);
    if (chip->Memory().Contains(ChipArea::kConfig, address))
      image.config[static_cast<size_t>(i)] = chip->Memory().Get(ChipArea::kConfig, address);
    if (input.ConsumeProbability<double>() < 0.2)
      image.config[static_cast<size_t>(i)] = input.ConsumeIntegral<uint16_t>() & 0x3FFF;
  }
  // The chip holds the image already, or content of its own.
  ChipMemory& memory = chip->Memory();
  if (input.ConsumeBool()) {
    for (int i = 0; i < image.ProgramWords(); ++i)
      if (memory.Contains(ChipArea::kProgram, static_cast<uint32_t>(i)))
        memory.Set(ChipArea::kProgram, static_cast<uint32_t>(i), image.program[size_t(i)]);
    for (int i = 0; i < image.DataBytes(); ++i)
      if (memory.Contains(ChipArea::kData, static_cast<uint32_t>(i)))
        memory.Set(ChipArea::kData, static_cast<uint32_t>(i), image.data[size_t(i)]);
    for (int i = 0; i < MemoryImage::kUserIdCount; ++i)
      memory.Set(ChipArea::kConfig, kConfigSpaceBase + static_cast<uint32_t>(i),
                 image.userId[size_t(i)]);
  } else {
    for (uint32_t i = 0; i < memory.Size(ChipArea::kProgram); ++i)
      if (input.ConsumeBool()) memory.Set(ChipArea::kProgram, i, input.ConsumeIntegral<uint16_t>());
  }

  const MemoryImage file = image;
  ChipCommandRunner runner(programmer, clock);
  const ChipOutcome outcome = runner.Run(command, image, nullptr);
  if (!outcome.ok) return 0;
  if (outcome.fault != ChipFault::kNone) Trap("success with a fault", "", run);

  AnsweredAreas areas = AreasOf(command);
  if (command == ChipCommand::kRead) {
    // A protected area reads as zeros, and the outcome says so.
    if (outcome.protection.program) areas.program = false;
    if (outcome.protection.data) areas.data = false;
    if (const auto where = FirstCellNotHeld(*part, chip->Memory(), image, areas))
      Trap("a read succeeded, but the image differs from the chip at", *where, run);
  } else if (const auto where = FirstCellNotHeld(*part, chip->Memory(), file, areas)) {
    Trap("success, but the chip does not hold the image at", *where, run);
  }
  return 0;
}
