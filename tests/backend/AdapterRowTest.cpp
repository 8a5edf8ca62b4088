// An adapter selected by its own name ("ftdi:0", "gpio:gpiochip0") is a port row of its own:
// it rests with all five signals off, where a parallel port lets PGD go high, and every way
// out of a command leaves it so. Run on the made-up FTDI adapter and GPIO lines with the
// simulated programmer circuit and a 16F84A on their pins.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PortStop.h"
#include "backend/RestingPortIo.h"
#include "backend/ftdi/FtdiBackend.h"
#include "backend/gpio/GpioBackend.h"
#include "icsp/CProgrammer.h"
#include "port/PortTable.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/PicChip.h"
#include "tests/backend/ftdi/FakeFtdiDevice.h"
#include "tests/backend/gpio/FakeGpioChip.h"
#include "tests/support/FakePort.h"
#include "tests/support/SimRig.h"

namespace {

// dataDriven is true with data false: PGD is held low, not let go, which is what sets this rest
// apart from a parallel port's.
constexpr PinLevels kAllOff{
    .vpp = false, .vdd = false, .clock = false, .data = false, .dataDriven = true};

// The made-up chip and the backend both get this wiring; if they differed, signals would reach the
// wrong pins of the simulated circuit.
const SignalWiring kPiLines = {.vpp = {.line = 17},
                               .vdd = {.line = 27},
                               .pgc = {.line = 22},
                               .pgdOut = {.line = 23},
                               .pgdIn = {.line = 24}};

// One adapter with its made-up hardware, the resting port over it and the programmer.
struct AdapterRig {
  virtual ~AdapterRig() = default;
  virtual PortBackend& Backend() = 0;
  virtual const std::vector<LineSample>& Lines() const = 0;
  virtual bool Held() const = 0;  // the adapter or its lines still belong to the program
  virtual std::string PortName() const = 0;

  // To be called before the adapter's hardware is built, because that takes the chip's pointer. A
  // function of its own, since ASSERT_NE returns from the function it is in and cannot be used in
  // a constructor.
  void Start() {
    std::string error;
    chip = MakePicChip("PIC16F84A", {}, &error);
    ASSERT_NE(chip, nullptr) << error;
  }
  // To be called once the backend exists, from the body of the derived constructor: Backend() is
  // virtual and reaches the derived class only from there on.
  void Program() {
    port = std::make_unique<RestingPortIo>(Backend().Io());
    programmer = std::make_unique<CProgrammer>(*port, Backend().Time(), alert);
    programmer->port.SetClkCycleTime(0);
  }
  // Needs at least one recorded sample; back() on an empty list is undefined.
  PinLevels Pins() const { return Lines().back().pins; }

  std::unique_ptr<PicChip> chip;
  RecordingAlert alert;
  // Declared before the programmer, which refers to it, so that it is destroyed after it.
  std::unique_ptr<RestingPortIo> port;
  std::unique_ptr<CProgrammer> programmer;
};

struct FtdiRig : AdapterRig {
  FtdiRig() {
    Start();
    auto host = std::make_unique<VirtualClock>();
    // The fake and the backend share one clock: the fake takes a reference to it here, and the
    // backend becomes its owner below.
    auto fake =
        std::make_unique<FakeFtdiDevice>(*host, FtdiSettings::DefaultFtdiWiring(), chip.get());
    // The plain pointer is kept before ownership moves to the backend, so that the tests can still
    // read the recorded lines. It is valid as long as the backend lives.
    device = fake.get();
    backend = std::make_unique<FtdiBackend>(std::move(fake), std::move(host), FtdiSettings{});
    Program();
  }
  // Derived members are destroyed before those of the base, so without these resets the programmer
  // and the port would outlive the backend they use. The programmer goes first because it uses the
  // port.
  ~FtdiRig() override {
    programmer.reset();
    port.reset();
  }
  PortBackend& Backend() override { return *backend; }
  const std::vector<LineSample>& Lines() const override { return device->Lines(); }
  bool Held() const override { return device->IsOpen(); }
  std::string PortName() const override { return "ftdi:0"; }

  FakeFtdiDevice* device = nullptr;
  std::unique_ptr<FtdiBackend> backend;
};

struct GpioRig : AdapterRig {
  GpioRig() {
    Start();
    auto clock = std::make_unique<VirtualClock>();
    auto fake = std::make_unique<FakeGpioChip>(*clock, kPiLines, chip.get());
    lines = fake.get();
    backend = std::make_unique<GpioBackend>(std::move(fake), std::move(clock),
                                            GpioSettings{.wiring = kPiLines});
    Program();
  }
  // The same order as in the FTDI rig, and for the same reason: programmer, port, then the
  // backend.
  ~GpioRig() override {
    programmer.reset();
    port.reset();
  }
  PortBackend& Backend() override { return *backend; }
  const std::vector<LineSample>& Lines() const override { return lines->lines; }
  bool Held() const override { return lines->Requested(); }
  std::string PortName() const override { return "gpio:gpiochip0"; }

  FakeGpioChip* lines = nullptr;
  std::unique_ptr<GpioBackend> backend;
};

// Any name other than "ftdi" gives the GPIO rig.
std::unique_ptr<AdapterRig> MakeRig(const std::string& adapter) {
  if (adapter == "ftdi") return std::make_unique<FtdiRig>();
  return std::make_unique<GpioRig>();
}

class AdapterRowTest : public testing::TestWithParam<std::string> {
 protected:
  // A stop request is not tied to a rig, so it is cleared here even when a test ends early and
  // would pass it on to the next.
  void TearDown() override { ClearPortStop(); }
};

TEST_P(AdapterRowTest, IsARowOfItsOwnThatRestsWithEverySignalOff) {
  const std::unique_ptr<AdapterRig> rig = MakeRig(GetParam());
  PortAccess& port = rig->programmer->port;
  ASSERT_TRUE(port.SelectPortByName(rig->PortName())) << rig->Backend().ClaimFailure();
  EXPECT_TRUE(port.Current().adapter);
  EXPECT_EQ(port.Current().name, rig->PortName());
  EXPECT_EQ(port.Kind(), kParallelPort) << "its frames are the parallel programmer's";
  // The pins are read from what has reached the hardware, so each look at them comes after a
  // flush.
  ASSERT_TRUE(port.FlushHardware(nullptr));
  EXPECT_EQ(rig->Pins(), kAllOff);
  const DeviceInfo row = ShippedRow("PIC16F84A");
  EXPECT_EQ(rig->programmer->ReadDeviceId(row), row.devid);
  ASSERT_TRUE(port.FlushHardware(nullptr));
  EXPECT_EQ(rig->Pins().vdd, false) << "a pass ends with the supply cut";

  // A parallel port's name still stands for the adapter the settings name, as that port.
  ASSERT_TRUE(port.SelectPortByName("LPT1"));
  EXPECT_FALSE(port.Current().adapter);
  ASSERT_TRUE(port.FlushHardware(nullptr));
  EXPECT_FALSE(rig->Pins().dataDriven) << "LPT1 rests with PGD let go";
}

struct WayOut {
  std::string name;
  std::function<void(AdapterRig& rig)> leave;  // with the chip in programming mode
};

// The last way is a selection that fails: COM1 cannot be had, yet the adapter's signals must be
// off by then.
const WayOut kWaysOut[] = {
    {.name = "TheEndOfTheProgrammer", .leave = [](AdapterRig& rig) { rig.programmer.reset(); }},
    {.name = "AStopRequest",
     .leave =
         [](AdapterRig& rig) {
           // The request itself changes no pin; the next command notices it and throws. The
           // adapter must still be held at that moment, or the signals could no longer be set to
           // rest.
           RequestPortStop(SIGINT);
           EXPECT_THROW(rig.programmer->port.SendCommand(0x06), PortStopped);
           EXPECT_TRUE(rig.Held()) << "at rest before anything is let go";
           rig.programmer->port.FlushHardware(nullptr);
         }},
    {.name = "AnotherPort",
     .leave = [](AdapterRig& rig) { EXPECT_FALSE(rig.programmer->port.SelectPortByName("COM1")); }},
};

TEST_P(AdapterRowTest, EveryWayOutLeavesEverySignalOff) {
  for (const WayOut& way : kWaysOut) {
    SCOPED_TRACE(way.name);
    const std::unique_ptr<AdapterRig> rig = MakeRig(GetParam());
    ASSERT_TRUE(rig->programmer->port.SelectPortByName(rig->PortName()));
    rig->programmer->port.EnterProgramMode();
    ASSERT_TRUE(rig->programmer->port.FlushHardware(nullptr));
    // Makes sure that the supply and the programming voltage are really on; otherwise the check
    // after leaving would pass without proving anything.
    ASSERT_TRUE(rig->Pins().vpp && rig->Pins().vdd);
    way.leave(*rig);
    // Still possible after the programmer is gone, because the rig keeps the backend and with it
    // the recorded lines.
    EXPECT_EQ(rig->Pins(), kAllOff);
    // Each way gets a new rig, but the stop request would carry over to it.
    ClearPortStop();
  }
}

INSTANTIATE_TEST_SUITE_P(Adapters, AdapterRowTest, testing::Values("ftdi", "gpio"));

}  // namespace
