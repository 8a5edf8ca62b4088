// The GPIO backend on made-up lines with the simulated programmer circuit on them, against the
// parallel port with the same circuit.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/IniFile.h"
#include "backend/gpio/GpioBackend.h"
#include "tests/backend/ParallelReference.h"
#include "tests/backend/gpio/FakeGpioChip.h"
#include "tests/support/SimRig.h"

namespace {

// A Raspberry Pi's header: BCM 17 VPP, 27 VDD, 22 PGC, 23 PGD out, 24 PGD in.
GpioSettings PiWiring() {
  GpioSettings settings;
  settings.wiring = {.vpp = {.line = 17},
                     .vdd = {.line = 27},
                     .pgc = {.line = 22},
                     .pgdOut = {.line = 23},
                     .pgdIn = {.line = 24}};
  return settings;
}

struct GpioRun {
  explicit GpioRun(const DeviceInfo& row, const GpioSettings& settings = PiWiring()) {
    std::string error;
    chip = MakePicChip(row.devName, {}, &error);
    EXPECT_NE(chip, nullptr) << error;
    auto clock = std::make_unique<VirtualClock>();
    auto fake = std::make_unique<FakeGpioChip>(*clock, settings.wiring, chip.get());
    lines = fake.get();
    backend = std::make_unique<GpioBackend>(std::move(fake), std::move(clock), settings);
    programmer = std::make_unique<CProgrammer>(backend->Io(), backend->Time(), alert);
    programmer->port.SetClkCycleTime(0);
    EXPECT_TRUE(programmer->port.SelectPortByName("LPT1")) << backend->ClaimFailure();
  }

  std::unique_ptr<PicChip> chip;
  FakeGpioChip* lines = nullptr;
  std::unique_ptr<GpioBackend> backend;
  RecordingAlert alert;
  std::unique_ptr<CProgrammer> programmer;
};

class GpioFamilyTest : public testing::TestWithParam<std::string> {};

TEST_P(GpioFamilyTest, EveryCommandGivesTheParallelPortsLinesAndResults) {
  const DeviceInfo row = ShippedRow(GetParam());
  GpioRun gpio(row);
  ExpectRunsAsOnTheParallelPort(row, *gpio.programmer, gpio.lines->lines);
}

INSTANTIATE_TEST_SUITE_P(Families, GpioFamilyTest, testing::ValuesIn(OnePartOfEachFamily()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

struct ClaimCase {
  std::string name;
  SignalWiring wiring;
  std::string port;
  std::string message;  // a part of the refusal
};

class GpioClaimTest : public testing::TestWithParam<ClaimCase> {};

// Wiring that cannot drive the circuit is refused before a line is requested.
TEST_P(GpioClaimTest, RefusesBeforeALineIsRequested) {
  const ClaimCase& claim = GetParam();
  VirtualClock clock;
  FakeGpioChip chip(clock, PiWiring().wiring, nullptr);
  GpioSettings settings;
  settings.wiring = claim.wiring;
  GpioPortIo io(chip, settings);
  const StandardPort* port = FindStandardPort(claim.port);
  EXPECT_FALSE(io.Claim(claim.port, port != nullptr ? port->base : 0));
  EXPECT_NE(io.LastError().find(claim.message), std::string::npos) << io.LastError();
  EXPECT_EQ(chip.Requests(), 0);
  EXPECT_FALSE(chip.Open()) << "the chip is given back";
  EXPECT_TRUE(chip.lines.empty());
}

SignalWiring PiWith(SignalPin SignalWiring::*signal, SignalPin pin) {
  SignalWiring wiring = PiWiring().wiring;
  wiring.*signal = pin;
  return wiring;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, GpioClaimTest,
    testing::Values(ClaimCase{.name = "MissingLine",
                              .wiring = PiWith(&SignalWiring::pgc, {}),
                              .port = "gpio:gpiochip0",
                              .message = "[wiring] pgc names no pin"},
                    ClaimCase{.name = "NoWiringAtAll",
                              .wiring = {},
                              .port = "LPT1",
                              .message = "[wiring] vpp names no pin"},
                    ClaimCase{.name = "TwoSignalsOnOneLine",
                              .wiring = PiWith(&SignalWiring::pgdIn, {.line = 23}),
                              .port = "gpio:gpiochip0",
                              .message = "[wiring] pgdOut and pgdIn are both on line 23"},
                    ClaimCase{.name = "LineTheChipLacks",
                              .wiring = PiWith(&SignalWiring::vdd, {.line = 60}),
                              .port = "gpio:gpiochip0",
                              .message = "[wiring] vdd=line 60: the adapter has 54 lines"},
                    ClaimCase{.name = "NoSuchChip",
                              .wiring = PiWiring().wiring,
                              .port = "gpio:gpiochip7",
                              .message = "gpiochip7: no such chip"}),
    [](const testing::TestParamInfo<ClaimCase>& info) { return info.param.name; });

// The lines are requested at rest and given back at rest, whichever way the port ends.
TEST(GpioPortIoTest, LinesStartAndEndAtRest) {
  VirtualClock clock;
  GpioSettings settings = PiWiring();
  settings.wiring.vpp.activeLow = true;  // a PNP switch: VPP on while the line is low
  FakeGpioChip chip(clock, settings.wiring, nullptr);
  const std::vector<int> rest = {1, 0, 0, 0};  // VPP off (high), VDD off, PGC low, PGD low
  {
    GpioPortIo io(chip, settings);
    ASSERT_TRUE(io.Claim("gpio:gpiochip0", 0)) << io.LastError();
    ASSERT_EQ(chip.lines.size(), 1u);
    EXPECT_FALSE(chip.lines.back().pins.vpp);
    io.Out(0, 0x0A);  // frame: VPP, VDD, PGC high, PGD 0
    EXPECT_TRUE(chip.lines.back().pins.vpp);
  }
  EXPECT_FALSE(chip.Open());
  EXPECT_EQ(chip.releasedLevels, rest);
}

}  // namespace
