// The real direct backend under Wine: iogate installed, started and opened through the
// service manager, the port claimed by its device name, the port instructions executed and
// carried by the bridge to a simulated 16F877A in the programmer on the port. iogate.sys lies
// beside this program, as beside Tesvo, in a folder named in Japanese
// (tests/backend/CMakeLists.txt).
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "backend/OpenPortBackend.h"
#include "backend/PortBackendSettings.h"
#include "icsp/CProgrammer.h"
#include "image/MemoryImage.h"
#include "port/PortHardware.h"
#include "port/SystemTimeSource.h"
#include "sim/SimPortIo.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/PicChip.h"
#include "tests/backend/windows/WinePortBridge.h"
#include "tests/support/FakePort.h"
#include "tests/support/SimRig.h"

namespace {

bool ServiceRegistered() {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
  if (manager == nullptr) return false;
  SC_HANDLE service = OpenServiceA(manager, "IOGATE", SERVICE_QUERY_STATUS);
  CloseServiceHandle(manager);
  if (service == nullptr) return false;
  CloseServiceHandle(service);
  return true;
}

// The simulated programmer on `port`, on the same real clock as the direct backend's waits,
// reached only through the bridge. It is claimed, as the port is that the direct backend
// opens: a programmer on a serial port draws its power from the port's lines.
struct BridgedProgrammer {
  BridgedProgrammer(const char* part, const char* port, const SimChipOptions& options) {
    std::string error;
    chip = MakePicChip(part, options, &error);
    EXPECT_NE(chip, nullptr) << error;
    EXPECT_TRUE(sim.AttachProgrammer(port, chip.get()));
    EXPECT_TRUE(sim.Claim(port, FindStandardPort(port)->base));
  }

  SystemTimeSource clock;
  std::unique_ptr<PicChip> chip;
  SimPortIo sim{clock};
  WinePortBridge bridge{sim};
};

std::unique_ptr<PortBackend> DirectBackend() {
  PortBackendSettings settings;
  settings.backend = "direct";
  PortBackendError error;
  std::unique_ptr<PortBackend> backend = OpenPortBackend(settings, &error);
  EXPECT_NE(backend, nullptr) << error.text;
  return backend;
}

MemoryImage PatternImage(const std::string& part) {
  MemoryImage image;
  image.AddDevice(ShippedRow("PIC" + part));
  image.SetCurrentDevice(0);
  FillPattern(image, 877);
  return image;
}

class DirectBackendUnderWineTest : public testing::TestWithParam<const char*> {};

TEST_P(DirectBackendUnderWineTest, WritesAndVerifiesTheChipThroughIogate) {
  const char* port = GetParam();
  ASSERT_FALSE(ServiceRegistered()) << "a service left by an earlier run";
  BridgedProgrammer rig("16F877A", port, {});
  std::unique_ptr<PortBackend> backend = DirectBackend();
  ASSERT_NE(backend, nullptr);
  const MemoryImage image = PatternImage("16F877A");
  {
    RecordingAlert alert;
    CProgrammer programmer(backend->Io(), backend->Time(), alert);
    ASSERT_TRUE(programmer.port.Ready()) << (alert.messages.empty() ? "" : alert.messages[0]);
    EXPECT_TRUE(ServiceRegistered());
    ASSERT_TRUE(programmer.port.SelectPortByName(port));
    programmer.port.SetClkCycleTime(0);
    EXPECT_EQ(programmer.ReadDeviceId(), image.Current().devid);
    EXPECT_TRUE(WriteAll(programmer, image));
    EXPECT_TRUE(alert.messages.empty());
  }
  EXPECT_FALSE(ServiceRegistered()) << "the service goes with the port access";
  EXPECT_GT(rig.bridge.Instructions(), 10000) << "the port instructions themselves ran";
  for (int i = 0; i < image.ProgramWords(); ++i) {
    ASSERT_EQ(rig.chip->Memory().Get(ChipArea::kProgram, static_cast<uint32_t>(i)),
              image.program[static_cast<size_t>(i)])
        << "program word " << i;
  }
  for (int i = 0; i < image.DataBytes(); ++i) {
    ASSERT_EQ(rig.chip->Memory().Get(ChipArea::kData, static_cast<uint32_t>(i)),
              image.data[static_cast<size_t>(i)])
        << "data byte " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Ports, DirectBackendUnderWineTest, testing::Values("LPT1", "COM1"));

TEST(DirectBackendUnderWineFailingTest, TheServiceGoesEvenWhenTheWriteFails) {
  SimChipOptions stuck;
  stuck.stuckCells.push_back({.area = ChipArea::kProgram, .address = 0x10, .value = 0x0000});
  BridgedProgrammer rig("16F84A", "LPT1", stuck);
  std::unique_ptr<PortBackend> backend = DirectBackend();
  ASSERT_NE(backend, nullptr);
  const MemoryImage image = PatternImage("16F84A");
  {
    RecordingAlert alert;
    CProgrammer programmer(backend->Io(), backend->Time(), alert);
    ASSERT_TRUE(programmer.port.Ready());
    ASSERT_TRUE(programmer.port.SelectPortByName("LPT1"));
    programmer.port.SetClkCycleTime(0);
    EXPECT_FALSE(WriteAll(programmer, image));
    EXPECT_EQ(programmer.firstFailProgram, 0x10);
    EXPECT_TRUE(ServiceRegistered());
  }
  EXPECT_FALSE(ServiceRegistered());
}

}  // namespace
