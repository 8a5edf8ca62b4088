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
#include "tests/backend/ParallelReference.h"
#include "tests/backend/ftdi/FakeFtdiDevice.h"
#include "tests/support/FakePort.h"
#include "tests/support/SimRig.h"

namespace {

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

class FtdiFamilyTest : public testing::TestWithParam<std::string> {};

TEST_P(FtdiFamilyTest, EveryCommandGivesTheParallelPortsLinesAndResults) {
  const DeviceInfo row = ShippedRow(GetParam());
  FtdiRun ftdi(row);
  ExpectRunsAsOnTheParallelPort(row, *ftdi.programmer, ftdi.device->Lines());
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

// Writes wait for an answer: a command frame with its data goes out with whatever follows it,
// and a read frame's fourteen samples come back with the frame in one transfer.
TEST(FtdiPortIoTest, FramesTravelTogetherUntilTheChipMustAnswer) {
  const DeviceInfo row = ShippedRow("PIC16F84A");
  FtdiRun ftdi(row);
  PortAccess& port = ftdi.programmer->port;
  const FtdiStream& stream = ftdi.backend->Stream();
  port.EnterProgramMode();
  const int64_t before = stream.Transfers();
  port.SendCommandWithData(0x02, 0x1234);  // Load Data for Program Memory
  port.SendCommand(0x08);                  // Begin Erase/Programming
  EXPECT_EQ(stream.Transfers(), before) << "nothing asks for an answer yet";
  ftdi.programmer->WaitTenthsOfMilliseconds(static_cast<uint32_t>(row.waitTPROG.Tenths()));
  const int64_t afterCycle = stream.Transfers();
  EXPECT_EQ(port.ReadCommandData(0x04), 0x1234);  // Read Data from Program Memory
  EXPECT_EQ(stream.Transfers(), afterCycle + 1) << "the read frame is one transfer";
  port.ExitProgramMode();
}

TEST(FtdiPortIoTest, StartsAndEndsWithTheLinesAtRest) {
  VirtualClock host;
  FakeFtdiDevice device(host, FtdiSettings::DefaultFtdiWiring(), nullptr);
  FtdiStream stream(device, host, FtdiSettings::kDefaultRate);
  // Every signal off: under its own name the adapter is no parallel port letting PGD go.
  const PinLevels rest{
      .vpp = false, .vdd = false, .clock = false, .data = false, .dataDriven = true};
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
