// The section "wiring" as the FTDI and GPIO rows read it, through the one way in.

#include <gtest/gtest.h>

#include <string>

#include "backend/PortBackendSettings.h"
#include "backend/PortBackendTable.h"
#include "backend/ftdi/FtdiSettings.h"
#include "backend/gpio/GpioSettings.h"
#include "tests/backend/BackendFixture.h"

namespace {

class BitBangSettingsTest : public BackendFixture {
 protected:
  std::optional<PortBackendSettings> Read(const std::string& text) {
    error = {};
    return ReadPortBackendSettings(Ini(text), {}, &error);
  }
};

TEST_F(BitBangSettingsTest, FtdiPinsByNumberBusNameOrUartNameWithInversion) {
  const auto settings = Read(
      "[setting]\nportBackend=ftdi\n[wiring]\nvpp=!DTR\nvdd=AD5\npgc=6\npgdOut=d7\n"
      "pgdIn=RXD\nrate=250000\nadapter=0403:6014:FT5ZK3JQ\n");
  ASSERT_TRUE(settings) << error.text;
  const FtdiSettings& ftdi = settings->own.Get<FtdiSettings>();
  EXPECT_EQ(ftdi.wiring, (SignalWiring{.vpp = {.line = 4, .activeLow = true},
                                       .vdd = {.line = 5},
                                       .pgc = {.line = 6},
                                       .pgdOut = {.line = 7},
                                       .pgdIn = {.line = 1}}));
  EXPECT_EQ(ftdi.bytesPerSecond, 250000);
  EXPECT_EQ(ftdi.selector,
            (FtdiSelector{.vendor = 0x0403, .product = 0x6014, .index = 0, .serial = "FT5ZK3JQ"}));
}

TEST_F(BitBangSettingsTest, GpioLinesAreOffsetsOfTheChip) {
  const auto settings = Read(
      "[setting]\nportBackend=GPIO\n[wiring]\nvpp=17\nvdd=27\npgc=22\npgdOut=23\n"
      "pgdIn=!24\nchip=gpiochip4\n");
  ASSERT_TRUE(settings) << error.text;
  const GpioSettings& gpio = settings->own.Get<GpioSettings>();
  EXPECT_EQ(gpio.wiring.vpp.line, 17);
  EXPECT_EQ(gpio.wiring.pgdIn, (SignalPin{.line = 24, .activeLow = true}));
  EXPECT_EQ(gpio.chip, "gpiochip4");
}

// The section belongs to the bit-bang backend in use: its pins are refused in that backend's
// terms, and another backend ignores it.
TEST_F(BitBangSettingsTest, AWrongPinIsRefusedOnlyByTheBackendInUse) {
  struct Case {
    const char* backend;
    const char* wiring;
    std::string refusal;  // empty: accepted
  };
  const Case cases[] = {
      {.backend = "ftdi",
       .wiring = "vpp=D8",
       .refusal = "tesvo.ini [wiring] vpp=D8: expected a pin D0-D7 (or 0-7, AD0-AD7, TXD, RXD, "
                  "RTS, CTS, DTR, DSR, DCD, RI)"},
      {.backend = "ftdi",
       .wiring = "adapter=0403:6014:",
       .refusal = "tesvo.ini [wiring] adapter=0403:6014:: expected an index, a serial number or "
                  "VID:PID (0403:6014, 0403:6014:1)"},
      {.backend = "gpio",
       .wiring = "pgc=GPIO22",
       .refusal = "tesvo.ini [wiring] pgc=GPIO22: expected a line offset of the GPIO chip (0, "
                  "1, 2, ...)"},
      {.backend = "gpio", .wiring = "pgc=22", .refusal = ""},
      {.backend = "simulator", .wiring = "pgc=GPIO22", .refusal = ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.backend) + " " + c.wiring);
    if (FindPortBackend(c.backend) == nullptr) continue;  // a build without its library
    const auto settings =
        Read(std::string("[setting]\nportBackend=") + c.backend + "\n[wiring]\n" + c.wiring + "\n");
    EXPECT_EQ(settings.has_value(), c.refusal.empty());
    EXPECT_EQ(error.text, c.refusal);
  }
}

// The window says what a pin must be once: the hint is a noun that "を指定してください" follows.
TEST_F(BitBangSettingsTest, TheWindowNamesWhatAWrongPinMustBe) {
  struct Case {
    const char* backend;
    const char* wiring;
    const char* window;
  };
  const Case cases[] = {
      {"ftdi", "vpp=D8",
       "tesvo.iniの設定が正しくありません\n[wiring] vpp=D8\nD0～D7のピンを指定してください"},
      {"gpio", "pgc=GPIO22",
       "tesvo.iniの設定が正しくありません\n[wiring] pgc=GPIO22\nGPIOチップのライン番号を指定して"
       "ください"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backend);
    if (FindPortBackend(c.backend) == nullptr) continue;  // a build without its library
    EXPECT_FALSE(Read(std::string("[setting]\nportBackend=") + c.backend + "\n[wiring]\n" +
                      c.wiring + "\n"));
    EXPECT_EQ(error.window, c.window);
  }
}

TEST(FtdiSelectorTest, PortNamesOfTheAdapter) {
  struct Case {
    const char* name;
    std::optional<FtdiSelector> selector;
  };
  const Case cases[] = {
      {.name = "ftdi:0", .selector = FtdiSelector{}},
      {.name = "ftdi:2", .selector = FtdiSelector{.index = 2}},
      {.name = "ftdi:A50285BI", .selector = FtdiSelector{.serial = "A50285BI"}},
      {.name = "ftdi:0403:6014", .selector = FtdiSelector{.vendor = 0x0403, .product = 0x6014}},
      {.name = "ftdi:0403:6001:1",
       .selector = FtdiSelector{.vendor = 0x0403, .product = 0x6001, .index = 1}},
      {.name = "ftdi:", .selector = std::nullopt},
      {.name = "ftdi:403:6001", .selector = std::nullopt},
      {.name = "ftdi:0403:60zz", .selector = std::nullopt},
      {.name = "ftdi:0403:6001:", .selector = std::nullopt},
      {.name = "LPT1", .selector = std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseFtdiPort(c.name), c.selector);
    if (c.selector) {
      EXPECT_EQ(FtdiPortName(*c.selector), c.name);
    }
  }
}

}  // namespace
