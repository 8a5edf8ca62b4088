#include "tests/backend/ParallelReference.h"

#include <gtest/gtest.h>

#include <map>

#include "sim/chip/ChipFactory.h"
#include "tests/support/SimRig.h"

namespace {

// What the socket sees of the pins: on the adapter PGD out drives PGD through a resistor, so a
// 1 driven and a line let go to its pull-up are the same level to the chip.
PinLevels AsSocketSees(PinLevels pins) {
  if (pins.dataDriven && pins.data) pins.dataDriven = false;
  return pins;
}

// Every change of the pins the socket sees, with its time.
std::vector<LineSample> SocketChanges(const std::vector<LineSample>& lines) {
  std::vector<LineSample> changes;
  for (const LineSample& line : lines) {
    const PinLevels pins = AsSocketSees(line.pins);
    if (!changes.empty() && changes.back().pins == pins) continue;
    changes.push_back({.ns = line.ns, .pins = pins, .dataIn = std::nullopt});
  }
  return changes;
}

}  // namespace

Outcome RunCommands(CProgrammer& programmer, const MemoryImage& image) {
  Outcome outcome;
  const DeviceInfo& row = image.Current();
  outcome.devid = programmer.ReadDeviceId(row);
  outcome.erased = programmer.EraseDevice(row);
  outcome.written = WriteAll(programmer, image);
  outcome.verified = programmer.WriteVerifyProgram(kVerifyOnly, image) &&
                     programmer.WriteVerifyData(kVerifyOnly, image) &&
                     programmer.WriteVerifyConfig(kVerifyOnly, image);
  outcome.back = ReadBack(programmer, row);
  return outcome;
}

MemoryImage PatternFor(const DeviceInfo& row) {
  MemoryImage image;
  image.AddDevice(row);
  image.SetCurrentDevice(0);
  FillPattern(image, 7);
  return image;
}

ParallelRun::ParallelRun(const DeviceInfo& row) {
  std::string error;
  chip = MakePicChip(row.devName, {}, &error);
  EXPECT_NE(chip, nullptr) << error;
  EXPECT_TRUE(io.AttachProgrammer("LPT1", chip.get()));
  io.AddTraceSink(&changes);
  programmer = std::make_unique<CProgrammer>(io, clock, alert);
  programmer->port.SetClkCycleTime(0);
  EXPECT_TRUE(programmer->port.SelectPortByName("LPT1"));
}

ParallelRun::~ParallelRun() {
  io.RemoveTraceSink(&changes);
}

std::vector<std::string> OnePartOfEachFamily() {
  std::map<int32_t, DeviceInfo> smallest;
  for (const DeviceInfo& row : ShippedRows()) {
    std::string error;
    if (!MakePicChip(row.devName, {}, &error)) continue;
    auto [it, added] = smallest.emplace(row.devType, row);
    if (!added && row.progSize < it->second.progSize) it->second = row;
  }
  std::vector<std::string> parts;
  for (const auto& [devType, row] : smallest) parts.push_back(row.devName);
  return parts;
}

void ExpectSameLines(const std::vector<LineSample>& parallelLines,
                     const std::vector<LineSample>& ftdiLines) {
  const std::vector<LineSample> parallel = SocketChanges(parallelLines);
  const std::vector<LineSample> ftdi = SocketChanges(ftdiLines);
  ASSERT_EQ(parallel.size(), ftdi.size());
  for (size_t i = 0; i < parallel.size(); ++i) {
    ASSERT_EQ(parallel[i].pins, ftdi[i].pins) << "change " << i;
    if (i == 0) continue;
    const int64_t parallelGap = parallel[i].ns - parallel[i - 1].ns;
    const int64_t ftdiGap = ftdi[i].ns - ftdi[i - 1].ns;
    ASSERT_GE(ftdiGap + kParallelOverheadNs, parallelGap) << "change " << i;
  }
}

void ExpectRunsAsOnTheParallelPort(const DeviceInfo& row, CProgrammer& other,
                                   const std::vector<LineSample>& otherLines) {
  const MemoryImage image = PatternFor(row);
  ParallelRun parallel(row);
  const Outcome expected = RunCommands(*parallel.programmer, image);
  ASSERT_TRUE(expected.written) << "the parallel port itself cannot write " << row.devName;

  const Outcome outcome = RunCommands(other, image);
  EXPECT_EQ(outcome.devid, expected.devid);
  EXPECT_EQ(outcome.erased, expected.erased);
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.verified, expected.verified);
  EXPECT_EQ(outcome.back.program, expected.back.program);
  EXPECT_EQ(outcome.back.data, expected.back.data);
  EXPECT_EQ(outcome.back.userId, expected.back.userId);
  EXPECT_EQ(outcome.back.config, expected.back.config);
  ExpectSameLines(parallel.changes.lines, otherLines);
}
