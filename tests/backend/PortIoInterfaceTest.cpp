#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <functional>
#include <memory>
#include <string>

#include "backend/DeviceFiles.h"
#include "backend/linux/DevicePortIo.h"
#include "port/PortHardware.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"
#include "tests/backend/FakeDoctorSystem.h"
#include "tests/backend/FakeIoctlLayer.h"
#include "tests/support/TestChip.h"

// What every port backend must do for the port layer, run against the device-file backend
// (over a fake of its system calls) and the simulator. The direct backend executes in and out,
// which fault without the port grant, so it cannot run here.
namespace {

// A backend under test and a way to put a level on the data line the programmer reads back.
class Rig {
 public:
  virtual ~Rig() = default;
  virtual PortIo& Io() = 0;
  virtual void SetDataLine(bool high) = 0;
};

class DeviceRig : public Rig {
 public:
  explicit DeviceRig(PortKind) {}
  PortIo& Io() override { return io_; }
  void SetDataLine(bool high) override {
    // The hardware inverts BUSY into status bit 7; the tty reports CTS as it is.
    layer_.status = high ? 0x7F : 0xFF;
    layer_.modemLines = high ? (layer_.modemLines | TIOCM_CTS) : (layer_.modemLines & ~TIOCM_CTS);
  }

 private:
  FakeIoctlLayer layer_;
  FakeDoctorSystem system_;
  DevicePortIo io_{layer_, system_, DeviceFiles()};
};

class SimulatorRig : public Rig {
 public:
  explicit SimulatorRig(const StandardPort& port) { io_.AttachProgrammer(port.name, &chip_); }
  PortIo& Io() override { return io_; }
  void SetDataLine(bool high) override { chip_.output = high; }

 private:
  VirtualClock clock_;
  TestChip chip_;
  SimPortIo io_{clock_};
};

struct Param {
  std::string backend;
  const StandardPort* port;
};

class PortIoInterfaceTest : public testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    port = GetParam().port;
    if (GetParam().backend == "device") {
      rig = std::make_unique<DeviceRig>(port->kind);
    } else {
      rig = std::make_unique<SimulatorRig>(*port);
    }
  }
  PortIo& io() { return rig->Io(); }
  bool Parallel() const { return port->kind == kParallelPort; }

  const StandardPort* port = nullptr;
  std::unique_ptr<Rig> rig;
};

TEST_P(PortIoInterfaceTest, ClaimsAndReleasesByNameAndBase) {
  EXPECT_FALSE(io().NeedsPortGrant());
  EXPECT_FALSE(io().Claimed());
  EXPECT_FALSE(io().Claim(port->name, static_cast<uint16_t>(port->base + 1)));
  EXPECT_FALSE(io().Claimed());
  ASSERT_TRUE(io().Claim(port->name, port->base));
  EXPECT_TRUE(io().Claimed());
  io().Release();
  EXPECT_FALSE(io().Claimed());
  ASSERT_TRUE(io().Claim(port->name, port->base));
  EXPECT_FALSE(io().Claim("LPT9", 0x378));
  EXPECT_FALSE(io().Claimed());  // a failed claim leaves nothing claimed
}

TEST_P(PortIoInterfaceTest, OutputRegisterReadsBackWhatWasWritten) {
  ASSERT_TRUE(io().Claim(port->name, port->base));
  const uint16_t output = port->base + (Parallel() ? 0 : 4);
  for (uint8_t value : {0x34, 0x24, 0x08, 0x0B, 0x0C}) {
    if (!Parallel() && value > 0x1F) continue;  // a UART's modem control has five bits
    io().Out(output, value);
    EXPECT_EQ(io().In(output), value);
  }
}

TEST_P(PortIoInterfaceTest, InputBitFollowsTheDataLine) {
  ASSERT_TRUE(io().Claim(port->name, port->base));
  const uint16_t input = port->base + (Parallel() ? 1 : 6);
  const uint8_t mask = Parallel() ? 0x80 : 0x10;
  // Parallel: status bit 7 reads 0 when the data line is 1; serial: CTS reads as the line.
  const bool bitWhenHigh = !Parallel();
  // The data line is released for reading, as the read frames do.
  io().Out(port->base + (Parallel() ? 0 : 4), Parallel() ? 0x0C : 0x09);
  rig->SetDataLine(true);
  EXPECT_EQ((io().In(input) & mask) != 0, bitWhenHigh);
  rig->SetDataLine(false);
  EXPECT_EQ((io().In(input) & mask) != 0, !bitWhenHigh);
}

class SerialPortIoInterfaceTest : public PortIoInterfaceTest {};

TEST_P(SerialPortIoInterfaceTest, BreakBitChangesWithoutDisturbingTheLineControlRegister) {
  ASSERT_TRUE(io().Claim(port->name, port->base));
  const uint16_t lcr = port->base + 3;
  io().Out(lcr, 0x1B);
  io().Out(lcr, io().In(lcr) | 0x40);
  EXPECT_EQ(io().In(lcr), 0x5B);
  io().Out(lcr, io().In(lcr) & ~0x40);
  EXPECT_EQ(io().In(lcr), 0x1B);
}

std::vector<Param> Params(bool serialOnly) {
  std::vector<Param> params;
  for (const char* backend : {"device", "simulator"}) {
    for (const StandardPort& port : kStandardPorts) {
      if (!serialOnly || port.kind == kSerialPort) params.push_back({backend, &port});
    }
  }
  return params;
}

std::string ParamName(const testing::TestParamInfo<Param>& info) {
  return info.param.backend + "_" + std::string(info.param.port->name);
}

INSTANTIATE_TEST_SUITE_P(Backends, PortIoInterfaceTest, testing::ValuesIn(Params(false)),
                         ParamName);
INSTANTIATE_TEST_SUITE_P(Backends, SerialPortIoInterfaceTest, testing::ValuesIn(Params(true)),
                         ParamName);

}  // namespace
