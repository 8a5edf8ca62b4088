// Ports at the base addresses the settings give them ([ports] LPT1=0xE010 for a PCIe card),
// through the settings, the port layer and the simulated and direct port I/O.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Alert.h"
#include "backend/DirectPortIo.h"
#include "backend/SimulatorBackend.h"
#include "port/PortAccess.h"
#include "tests/backend/BackendFixture.h"

namespace {

class RecordingAlert : public Alert {
 public:
  void Show(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> messages;
};

using PortAddressSettingsTest = BackendFixture;

TEST_F(PortAddressSettingsTest, AddressesMovePortsAndBadOnesAreRefusedByName) {
  struct Case {
    std::string ports;
    std::string error;  // empty: read, with the bases below
    uint16_t lpt1 = 0x378;
    uint16_t com1 = 0x3F8;
  };
  const std::string refusal =
      ": expected a base address from 0x1 to 0xFFFF that shares no register with another "
      "port, e.g. 0xE010";
  const Case cases[] = {
      {.ports = "LPT1=0xE010\n", .error = "", .lpt1 = 0xE010},
      {.ports = "LPT1=0XD000\nCOM1=0xd008\n", .error = "", .lpt1 = 0xD000, .com1 = 0xD008},
      // Two ports may trade places: only the final layout counts.
      {.ports = "LPT1=0x3F8\nCOM1=0x378\n", .error = "", .lpt1 = 0x3F8, .com1 = 0x378},
      {.ports = "LPT1=/dev/parport1\n", .error = ""},
      {.ports = "LPT1=0x0\n", .error = "tesvo.ini [ports] LPT1=0x0" + refusal},
      {.ports = "COM1=0xFFFC\n", .error = "tesvo.ini [ports] COM1=0xFFFC" + refusal},
      {.ports = "LPT1=0xE01G\n", .error = "tesvo.ini [ports] LPT1=0xE01G" + refusal},
      {.ports = "LPT1=0x10000\n", .error = "tesvo.ini [ports] LPT1=0x10000" + refusal},
      // LPT2's three registers reach into COM1's block moved below them.
      {.ports = "LPT2=0xE000\nCOM1=0xE002\n", .error = "tesvo.ini [ports] LPT2=0xE000" + refusal},
      {.ports = "COM2=0x3F8\n", .error = "tesvo.ini [ports] COM2=0x3F8" + refusal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ports);
    const auto settings = ReadPortBackendSettings(Ini("[ports]\n" + c.ports), {}, &error);
    if (!c.error.empty()) {
      EXPECT_FALSE(settings);
      EXPECT_EQ(error.failure, PortBackendFailure::kSettings);
      EXPECT_EQ(error.text, c.error);
      continue;
    }
    ASSERT_TRUE(settings) << error.text;
    EXPECT_EQ(settings->portAddresses.BaseOf("LPT1"), c.lpt1);
    EXPECT_EQ(settings->portAddresses.BaseOf("COM1"), c.com1);
    EXPECT_EQ(settings->portAddresses.BaseOf("LPT2"), 0x3BC);
  }
}

TEST_F(PortAddressSettingsTest, AnAddressIsNoDeviceFile) {
  const auto settings = ReadPortBackendSettings(Ini("[ports]\nLPT1=0xE010\n"), {}, &error);
  ASSERT_TRUE(settings) << error.text;
  EXPECT_EQ(settings->deviceFiles.PathFor("LPT1"), "/dev/parport0");
}

// The device ID of the chip in the socket, read through the port layer.
uint16_t ReadDeviceId(PortAccess& port) {
  port.EnterProgramMode();
  port.SendCommandWithData(0x00, 0x3FFF);              // load configuration: to 0x2000
  for (int i = 0; i < 6; ++i) port.SendCommand(0x06);  // increment to 0x2006
  const uint16_t word = port.ReadCommandData(0x04);
  port.ExitProgramMode();
  return static_cast<uint16_t>(word >> 5);
}

TEST_F(PortAddressSettingsTest, TheSimulatedProgrammerAnswersAtTheCardsAddressAndNowhereElse) {
  const std::filesystem::path trace = dir / "port.trace";
  auto backend = Open("[ports]\nLPT1=0xE010\n[simulator]\npart=16F877A\nport=LPT1\ntraceFile=" +
                      trace.string() + "\n");
  ASSERT_NE(backend, nullptr) << error.text;
  RecordingAlert alert;
  {
    PortAccess port(backend->Io(), backend->Time(), alert);
    EXPECT_FALSE(port.SelectPortByBase(0x378)) << "LPT1 is no longer at 378H";
    ASSERT_TRUE(port.SelectPortByBase(0xE010));
    EXPECT_EQ(port.Current().name, "LPT1");
    EXPECT_EQ(ReadDeviceId(port), 113) << "the 16F877A";
    ASSERT_TRUE(port.SelectPortByName("LPT1"));
    EXPECT_EQ(port.Current().base, 0xE010);
    EXPECT_EQ(ReadDeviceId(port), 113);
  }
  EXPECT_EQ(alert.messages, std::vector<std::string>{"COM1ポートを初期化できませんでした"});

  backend.reset();  // the trace file is complete once the simulator is gone
  std::ifstream in(trace);
  std::stringstream lines;
  lines << in.rdbuf();
  std::string line;
  int atTheCard = 0;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string time, access, address;
    fields >> time >> access >> address;
    EXPECT_TRUE(address.starts_with("E01")) << line;
    ++atTheCard;
  }
  EXPECT_GT(atTheCard, 100);
}

TEST(DirectPortIoAtAnAddressTest, ClaimsAndReachesOnlyTheMovedBlock) {
  PortAddresses addresses;
  ASSERT_TRUE(addresses.Move("COM1", 0xD000));
  DirectPortIo io(addresses);
  EXPECT_EQ(io.Addresses().BaseOf("COM1"), 0xD000);
  EXPECT_FALSE(io.Claim("COM1", 0x3F8));
  if (!DirectPortIo::kAvailable) GTEST_SKIP() << "no port instructions on this processor";
  ASSERT_TRUE(io.Claim("COM1", 0xD000));
  EXPECT_TRUE(io.Reaches(0xD000));
  EXPECT_TRUE(io.Reaches(0xD007));
  EXPECT_FALSE(io.Reaches(0xD008));
  EXPECT_FALSE(io.Reaches(0x3F8));
  io.Release();
}

}  // namespace
