// The FTDI backend on a made-up adapter with the simulated programmer circuit on its pins,
// against the parallel port with the same circuit: the same pins in the same order, waits at
// least as long, and the chips' contents as the parallel port gives them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/ftdi/FtdiBackend.h"
#include "icsp/CProgrammer.h"
#include "image/MemoryImage.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/PicChip.h"
#include "tests/backend/ftdi/FakeFtdiDevice.h"
#include "tests/icsp/FakePort.h"
#include "tests/icsp/SimRig.h"

namespace {

// What the parallel port's accesses and the waits' polling add to a gap between two changes
// of the pins on the simulated port: one access and one read of the counter.
constexpr int64_t kParallelOverheadNs = 2 * SimPortIo::kDefaultAccessNs;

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

// Every change of the pins on the simulated parallel port.
class PinChanges : public TraceSink {
 public:
  void OnLines(const LineSample& sample) override {
    if (!sample.dataIn) lines.push_back(sample);
  }
  std::vector<LineSample> lines;
};

struct Outcome {
  uint16_t devid = 0;
  bool erased = false;
  bool written = false;
  bool verified = false;
  MemoryImage back;
};

// Detection, erase, write, verify and read of `image`, as the chip commands run them.
Outcome RunCommands(CProgrammer& programmer, const MemoryImage& image) {
  Outcome outcome;
  const DeviceInfo& row = image.Current();
  outcome.devid = programmer.ReadDeviceId(row);
  outcome.erased = programmer.EraseDevice(row.devType, row.waitTERA);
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

struct ParallelRun {
  explicit ParallelRun(const DeviceInfo& row) {
    std::string error;
    chip = MakePicChip(row.devName, {}, &error);
    EXPECT_NE(chip, nullptr) << error;
    EXPECT_TRUE(io.AttachProgrammer("LPT1", chip.get()));
    io.AddTraceSink(&changes);
    programmer = std::make_unique<CProgrammer>(io, clock, alert);
    programmer->port.SetClkCycleTime(0);
    EXPECT_TRUE(programmer->port.SelectPortByName("LPT1"));
  }
  ~ParallelRun() { io.RemoveTraceSink(&changes); }

  VirtualClock clock;
  std::unique_ptr<PicChip> chip;
  SimPortIo io{clock};
  PinChanges changes;
  RecordingAlert alert;
  std::unique_ptr<CProgrammer> programmer;
};

struct FtdiRun {
  explicit FtdiRun(const DeviceInfo& row, FtdiSettings settings = {}, int64_t roundTripNs = 0) {
    std::string error;
    chip = MakePicChip(row.devName, {}, &error);
    EXPECT_NE(chip, nullptr) << error;
    auto host = std::make_unique<VirtualClock>();
    auto fake = std::make_unique<FakeFtdiDevice>(*host, settings.wiring, chip.get(), roundTripNs);
    device = fake.get();
    backend = std::make_unique<FtdiBackend>(std::move(fake), std::move(host), settings);
    programmer = std::make_unique<CProgrammer>(backend->Io(), backend->Time(), alert);
    programmer->port.SetClkCycleTime(0);
    EXPECT_TRUE(programmer->port.SelectPortByName("LPT1")) << backend->ClaimFailure();
  }

  std::unique_ptr<PicChip> chip;
  FakeFtdiDevice* device = nullptr;
  std::unique_ptr<FtdiBackend> backend;
  RecordingAlert alert;
  std::unique_ptr<CProgrammer> programmer;
};

// The smallest shipped part of each family the simulator has.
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

class FtdiFamilyTest : public testing::TestWithParam<std::string> {};

TEST_P(FtdiFamilyTest, EveryCommandGivesTheParallelPortsLinesAndResults) {
  const DeviceInfo row = ShippedRow(GetParam());
  const MemoryImage image = PatternFor(row);
  ParallelRun parallel(row);
  const Outcome expected = RunCommands(*parallel.programmer, image);
  ASSERT_TRUE(expected.written) << "the parallel port itself cannot write " << row.devName;

  FtdiRun ftdi(row);
  const Outcome outcome = RunCommands(*ftdi.programmer, image);
  EXPECT_EQ(outcome.devid, expected.devid);
  EXPECT_EQ(outcome.erased, expected.erased);
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.verified, expected.verified);
  EXPECT_EQ(outcome.back.program, expected.back.program);
  EXPECT_EQ(outcome.back.data, expected.back.data);
  EXPECT_EQ(outcome.back.userId, expected.back.userId);
  EXPECT_EQ(outcome.back.config, expected.back.config);
  ExpectSameLines(parallel.changes.lines, ftdi.device->Lines());
}

INSTANTIATE_TEST_SUITE_P(Families, FtdiFamilyTest, testing::ValuesIn(OnePartOfEachFamily()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace

namespace {

struct ClaimCase {
  std::string name;
  SignalWiring wiring;
  std::string port;
  std::string message;  // a part of the refusal
};

class FtdiClaimTest : public testing::TestWithParam<ClaimCase> {};

// A claim that cannot drive the circuit is refused before the adapter is opened, so not a
// pin moves.
TEST_P(FtdiClaimTest, RefusesBeforeTheAdapterOpens) {
  const ClaimCase& claim = GetParam();
  VirtualClock host;
  FakeFtdiDevice device(host, FtdiSettings::DefaultFtdiWiring(), nullptr);
  FtdiStream stream(device, host, FtdiSettings::kDefaultRate);
  FtdiSettings settings;
  settings.wiring = claim.wiring;
  FtdiPortIo io(device, stream, settings);
  const StandardPort* port = FindStandardPort(claim.port);
  EXPECT_FALSE(io.Claim(claim.port, port != nullptr ? port->base : 0));
  EXPECT_NE(io.LastError().find(claim.message), std::string::npos) << io.LastError();
  EXPECT_EQ(device.Opens(), 0);
  EXPECT_TRUE(device.Lines().empty());
}

SignalWiring With(SignalPin SignalWiring::*signal, SignalPin pin) {
  SignalWiring wiring = FtdiSettings::DefaultFtdiWiring();
  wiring.*signal = pin;
  return wiring;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, FtdiClaimTest,
    testing::Values(ClaimCase{.name = "TwoSignalsOnOnePin",
                              .wiring = With(&SignalWiring::vdd, {.line = 4}),
                              .port = "LPT1",
                              .message = "[wiring] vpp and vdd are both on D4"},
                    ClaimCase{.name = "NoPin",
                              .wiring = With(&SignalWiring::pgdIn, {}),
                              .port = "LPT1",
                              .message = "[wiring] pgdIn names no pin"},
                    ClaimCase{.name = "BeyondTheBus",
                              .wiring = With(&SignalWiring::pgc, {.line = 9}),
                              .port = "ftdi:0",
                              .message = "[wiring] pgc=D9: the adapter has 8 lines, D0 to D7"},
                    ClaimCase{.name = "SerialPort",
                              .wiring = FtdiSettings::DefaultFtdiWiring(),
                              .port = "COM1",
                              .message = "choose LPT1, LPT2 or LPT3"}),
    [](const testing::TestParamInfo<ClaimCase>& info) { return info.param.name; });

TEST(FtdiPortIoTest, StartsAndEndsWithTheLinesAtRest) {
  VirtualClock host;
  FakeFtdiDevice device(host, FtdiSettings::DefaultFtdiWiring(), nullptr);
  FtdiStream stream(device, host, FtdiSettings::kDefaultRate);
  const PinLevels rest{
      .vpp = false, .vdd = false, .clock = false, .data = true, .dataDriven = false};
  {
    FtdiPortIo io(device, stream, {});
    ASSERT_TRUE(io.Claim("ftdi:FT5ZK3JQ", 0));
    EXPECT_EQ(device.OpenedWith().serial, "FT5ZK3JQ");
    EXPECT_EQ(device.Outputs(), 0x1D) << "every signal's pin but PGD in";
    ASSERT_EQ(device.Lines().size(), 1u);
    EXPECT_EQ(device.Lines().back().pins, rest);
    io.Out(0, 0x0B);  // frame: VPP, VDD, PGC high, PGD 1
    EXPECT_EQ(device.Lines().size(), 1u) << "a write waits for the next transfer";
  }
  EXPECT_FALSE(device.IsOpen());
  ASSERT_EQ(device.Lines().size(), 3u);
  EXPECT_TRUE(device.Lines()[1].pins.vpp);
  EXPECT_EQ(device.Lines()[2].pins, rest) << "the end of the port put the lines at rest";
}

}  // namespace
