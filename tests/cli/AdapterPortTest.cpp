// tesvo-cli with an FTDI adapter or GPIO lines named as its port, run in-process with made-up
// adapters in place of libftdi's and libgpiod's: the simulated programmer circuit and a
// 16F877A on their pins. No real device is opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backend/BackendStandIn.h"
#include "backend/PortBackendSettings.h"
#include "backend/PortBackendTable.h"
#include "backend/ftdi/FtdiBackend.h"
#include "backend/gpio/GpioBackend.h"
#include "cli/TesvoCli.h"
#include "file/Utf8Path.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/PicChip.h"
#include "tests/support/ScratchFolder.h"
#include "tests/backend/ftdi/FakeFtdiDevice.h"
#include "tests/backend/gpio/FakeGpioChip.h"

namespace fs = std::filesystem;

namespace {

// The made-up parts outlive the run's backend, which owns what it is given.
class BorrowedClock : public TimeSource {
 public:
  explicit BorrowedClock(TimeSource& clock) : clock_(clock) {}
  int64_t Frequency() const override { return clock_.Frequency(); }
  int64_t Counter() override { return clock_.Counter(); }

 private:
  TimeSource& clock_;
};

class BorrowedFtdi : public FtdiDevice {
 public:
  explicit BorrowedFtdi(FtdiDevice& device) : device_(device) {}
  bool Open(const FtdiSelector& selector, uint8_t outputs, int bytesPerSecond,
            std::string* error) override {
    return device_.Open(selector, outputs, bytesPerSecond, error);
  }
  void Close() override { device_.Close(); }
  bool Transfer(std::span<const uint8_t> out, std::span<uint8_t> in, std::string* error) override {
    return device_.Transfer(out, in, error);
  }

 private:
  FtdiDevice& device_;
};

class BorrowedGpio : public GpioChip {
 public:
  explicit BorrowedGpio(GpioChip& chip) : chip_(chip) {}
  bool Open(const std::string& chip, std::string* error) override {
    return chip_.Open(chip, error);
  }
  int LineCount() const override { return chip_.LineCount(); }
  bool Request(std::span<const unsigned> outputs, std::span<const int> levels, unsigned input,
               std::string* error) override {
    return chip_.Request(outputs, levels, input, error);
  }
  bool Set(std::span<const int> levels, std::string* error) override {
    return chip_.Set(levels, error);
  }
  int Get(std::string* error) override { return chip_.Get(error); }
  void Release() override { chip_.Release(); }

 private:
  GpioChip& chip_;
};

// A Raspberry Pi's header, as the README wires it.
constexpr const char* kPiWiring = "[wiring]\nvpp=17\nvdd=27\npgc=22\npgdOut=23\npgdIn=24\n";
const SignalWiring kPiLines = {.vpp = {.line = 17},
                               .vdd = {.line = 27},
                               .pgc = {.line = 22},
                               .pgdOut = {.line = 23},
                               .pgdIn = {.line = 24}};

// What the socket sees with every signal off.
constexpr PinLevels kAllOff{
    .vpp = false, .vdd = false, .clock = false, .data = false, .dataDriven = true};

enum class Adapter { kNone, kFtdi, kGpio };

struct PortCase {
  std::string name;
  std::vector<std::string> args = {};  // after "id"
  std::string iniPort = "LPT1";
  std::string iniBackend = "device";
  std::string wiring = {};      // [wiring]: the FTDI adapter's defaults unless given
  std::string refuseFtdi = {};  // the made-up FTDI adapter is not there, for this reason
  int status = 0;
  std::string err = {};  // a part of the error stream; empty: none expected
  Adapter opened = Adapter::kNone;
  FtdiSelector selector = {};  // the FTDI adapter asked for
};

void PrintTo(const PortCase& c, std::ostream* os) {
  *os << c.name;
}

class AdapterPortTest : public testing::TestWithParam<PortCase> {
 protected:
  void SetUp() override {
    if (FindPortBackend("ftdi") == nullptr || FindPortBackend("gpio") == nullptr) {
      GTEST_SKIP() << "this build has neither libftdi1 nor libgpiod";
    }
    std::string error;
    chip = MakePicChip("PIC16F877A", {}, &error);
    ASSERT_NE(chip, nullptr) << error;
    ftdi = std::make_unique<FakeFtdiDevice>(clock, FtdiSettings::DefaultFtdiWiring(), chip.get());
    gpio = std::make_unique<FakeGpioChip>(clock, kPiLines, chip.get());
    SetBackendStandIn("ftdi", [this](const PortBackendSettings& settings) {
      return std::make_unique<FtdiBackend>(std::make_unique<BorrowedFtdi>(*ftdi),
                                           std::make_unique<BorrowedClock>(clock),
                                           settings.own.Get<FtdiSettings>());
    });
    SetBackendStandIn("gpio", [this](const PortBackendSettings& settings) {
      return std::make_unique<GpioBackend>(std::make_unique<BorrowedGpio>(*gpio),
                                           std::make_unique<BorrowedClock>(clock),
                                           settings.own.Get<GpioSettings>());
    });
  }
  void TearDown() override {
    SetBackendStandIn("ftdi", {});
    SetBackendStandIn("gpio", {});
  }

  // The shipped device rows with the case's [setting] and [wiring], in English.
  fs::path WriteIni(const PortCase& c) {
    std::string text = ScratchFolder::Read(fs::path(TESVO_SOURCE_DIR) / "tesvo.ini");
    const std::string shippedSetting = "[setting]\nport=LPT1\n";
    text.replace(text.find(shippedSetting), shippedSetting.size(),
                 "[setting]\nport=" + c.iniPort + "\n");
    const std::string shippedBackend = "portBackend=simulator";
    text.replace(text.find(shippedBackend), shippedBackend.size(), "portBackend=" + c.iniBackend);
    text += "[option]\nlanguage=en\n" + c.wiring;
    const fs::path ini = folder / "tesvo.ini";
    ScratchFolder::Write(ini, text);
    return ini;
  }

  int Run(const fs::path& ini, const std::vector<std::string>& args) {
    const std::string iniArgument = Utf8OfPath(ini);
    std::vector<const char*> argv = {"tesvo-cli", "--ini", iniArgument.c_str()};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    out.str("");
    err.str("");
    return RunTesvoCli(static_cast<int>(argv.size()), argv.data(), out, err);
  }

  ScratchFolder folder;
  VirtualClock clock;
  std::unique_ptr<PicChip> chip;
  std::unique_ptr<FakeFtdiDevice> ftdi;
  std::unique_ptr<FakeGpioChip> gpio;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_P(AdapterPortTest, ThePortNameChoosesTheAdapterAndItsBackend) {
  const PortCase& c = GetParam();
  ftdi->refuseOpen = c.refuseFtdi;
  std::vector<std::string> args = {"id"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  args.push_back("--quiet");
  const int status = Run(WriteIni(c), args);
  EXPECT_EQ(status, c.status) << err.str();
  if (c.err.empty()) {
    EXPECT_EQ(err.str(), "");
  } else {
    EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
  }
  EXPECT_EQ(ftdi->Opens() > 0, c.opened == Adapter::kFtdi);
  EXPECT_EQ(gpio->Requests() > 0, c.opened == Adapter::kGpio);
  if (c.opened == Adapter::kFtdi) {
    EXPECT_EQ(ftdi->OpenedWith(), c.selector);
    EXPECT_FALSE(ftdi->IsOpen());
    ASSERT_FALSE(ftdi->Lines().empty());
    EXPECT_EQ(ftdi->Lines().back().pins, kAllOff) << "the adapter left at rest";
  }
  if (c.opened == Adapter::kGpio) {
    EXPECT_FALSE(gpio->Requested());
    ASSERT_FALSE(gpio->lines.empty());
    EXPECT_EQ(gpio->lines.back().pins, kAllOff) << "the lines given back at rest";
  }
  if (c.status == 0) {
    EXPECT_NE(out.str().find("PIC16F877A"), std::string::npos) << out.str();
  }
  if (c.opened == Adapter::kNone) {
    EXPECT_TRUE(ftdi->Lines().empty() && gpio->lines.empty()) << "nothing driven";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ports, AdapterPortTest,
    testing::Values(
        PortCase{.name = "FtdiByIndex", .args = {"--port", "ftdi:0"}, .opened = Adapter::kFtdi},
        PortCase{.name = "FtdiBySerial",
                 .args = {"--port", "ftdi:FT12345"},
                 .opened = Adapter::kFtdi,
                 .selector = {.serial = "FT12345"}},
        PortCase{.name = "FtdiByIds",
                 .args = {"--port", "ftdi:0403:6014"},
                 .opened = Adapter::kFtdi,
                 .selector = {.vendor = 0x0403, .product = 0x6014}},
        PortCase{.name = "GpioChip",
                 .args = {"--port", "gpio:gpiochip0"},
                 .wiring = kPiWiring,
                 .opened = Adapter::kGpio},
        PortCase{.name = "PortOfTesvoIniBringsItsBackend",
                 .iniPort = "ftdi:1",
                 .iniBackend = "simulator",
                 .opened = Adapter::kFtdi,
                 .selector = {.index = 1}},
        PortCase{.name = "BackendNamedForItsOwnAdapter",
                 .args = {"--port", "gpio:gpiochip0", "--backend", "GPIO"},
                 .wiring = kPiWiring,
                 .opened = Adapter::kGpio},
        PortCase{.name = "NoFtdiAdapterFound",
                 .args = {"--port", "ftdi:0"},
                 .refuseFtdi = "no FTDI adapter is plugged in",
                 .status = 3,
                 .err = "tesvo-cli: ftdi:0: no FTDI adapter is plugged in; tesvo-cli doctor "
                        "--port ftdi:0 tells what stands in the way\n"},
        PortCase{.name = "NoSuchGpioChip",
                 .args = {"--port", "gpio:nochip"},
                 .wiring = kPiWiring,
                 .status = 3,
                 .err = "tesvo-cli: nochip: no such chip; tesvo-cli doctor --port gpio:nochip"},
        PortCase{.name = "AnotherBackendForAnFtdiPort",
                 .args = {"--port", "ftdi:0", "--backend", "direct"},
                 .status = 64,
                 .err = "tesvo-cli: --port ftdi:0 is an adapter of the ftdi backend, which "
                        "--backend direct does not drive; leave --backend out or name ftdi\n"},
        PortCase{.name = "AnotherBackendForThePortOfTesvoIni",
                 .args = {"--backend", "gpio"},
                 .iniPort = "ftdi:0",
                 .status = 64,
                 .err = "tesvo-cli: port=ftdi:0 of tesvo.ini is an adapter of the ftdi backend, "
                        "which --backend gpio does not drive"},
        PortCase{.name = "APortTheNamedBackendLacks",
                 .args = {"--port", "COM1", "--backend", "ftdi"},
                 .status = 64,
                 .err = "tesvo-cli: --port COM1: --backend ftdi takes ftdi:0, ftdi:SERIAL, "
                        "ftdi:VID:PID and LPT1-LPT3\n"},
        PortCase{.name = "NoSuchBackend",
                 .args = {"--port", "LPT1", "--backend", "usb"},
                 .status = 64,
                 .err = "tesvo-cli: --backend usb: no such port backend in this build"},
        PortCase{.name = "AnAdapterWithTheSimulatedChip",
                 .args = {"--port", "ftdi:0", "--sim", "16F877A"},
                 .status = 64,
                 .err = "tesvo-cli: --port ftdi:0 is an adapter of the ftdi backend: --sim and "
                        "--sim-file run on the simulator\n"}),
    [](const testing::TestParamInfo<PortCase>& info) { return info.param.name; });

}  // namespace
