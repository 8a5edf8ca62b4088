#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/IniFile.h"
#include "backend/DeviceFiles.h"
#include "backend/linux/DevicePortIo.h"
#include "tests/backend/BackendFixture.h"
#include "tests/backend/FakeDoctorSystem.h"
#include "tests/backend/FakeIoctlLayer.h"

namespace {

using Names = std::vector<std::string>;

class DevicePortIoTest : public testing::Test {
 protected:
  FakeIoctlLayer layer;
  FakeDoctorSystem system;
  DevicePortIo io{layer, system, DeviceFiles()};
};

TEST_F(DevicePortIoTest, ParallelClaimIsExclusive) {
  ASSERT_TRUE(io.Claim("LPT1", 0x378));
  EXPECT_TRUE(io.Claimed());
  EXPECT_FALSE(io.NeedsPortGrant());
  EXPECT_EQ(layer.openedPath, "/dev/parport0");
  EXPECT_EQ(layer.openedFlags & O_ACCMODE, O_RDWR);
  // PPEXCL must come before PPCLAIM or the kernel shares the port anyway.
  EXPECT_EQ(layer.Names(), (Names{"open", "PPEXCL", "PPCLAIM"}));
  EXPECT_TRUE(layer.parportExclusive);
  EXPECT_TRUE(layer.parportClaimed);

  io.Release();
  EXPECT_FALSE(io.Claimed());
  EXPECT_TRUE(layer.openFds.empty());
  EXPECT_FALSE(layer.parportClaimed);
}

TEST_F(DevicePortIoTest, SerialClaimIsExclusiveWithoutControllingTerminal) {
  ASSERT_TRUE(io.Claim("COM2", 0x2F8));
  EXPECT_EQ(layer.openedPath, "/dev/ttyS1");
  EXPECT_EQ(layer.openedFlags & O_ACCMODE, O_RDWR);
  EXPECT_NE(layer.openedFlags & O_NOCTTY, 0);
  EXPECT_NE(layer.openedFlags & O_NONBLOCK, 0);
  EXPECT_TRUE(layer.ttyExclusive);
  // The shadow of the modem control register starts from the lines the open raised.
  EXPECT_EQ(io.In(0x2F8 + 4), 0x03);

  io.Release();
  EXPECT_FALSE(layer.ttyExclusive);
  EXPECT_TRUE(layer.openFds.empty());
}

TEST_F(DevicePortIoTest, FailedClaimsLeaveNothingOpenAndSayWhy) {
  struct Case {
    const char* port;
    uint16_t base;
    const char* failing;  // request that fails, or "open"
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {"LPT1", 0x378, "open", EACCES, "/dev/parport0: open failed: Permission denied"},
      {"LPT1", 0x378, "PPEXCL", EBUSY, "PPEXCL failed: Device or resource busy"},
      {"LPT1", 0x378, "PPCLAIM", ENXIO, "PPCLAIM failed"},
      {"COM1", 0x3F8, "open", ENOENT, "/dev/ttyS0: open failed: No such file or directory"},
      {"COM1", 0x3F8, "TIOCEXCL", ENOTTY, "TIOCEXCL failed"},
      {"COM1", 0x3F8, "TIOCMGET", EIO, "TIOCMGET failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.port) + " " + c.failing);
    FakeIoctlLayer fake;
    if (std::string(c.failing) == "open") {
      fake.openErrno[c.port[0] == 'L' ? "/dev/parport0" : "/dev/ttyS0"] = c.error;
    } else {
      fake.failErrno[c.failing] = c.error;
    }
    const FakeDoctorSystem system;
    DevicePortIo device(fake, system, DeviceFiles());
    EXPECT_FALSE(device.Claim(c.port, c.base));
    EXPECT_FALSE(device.Claimed());
    EXPECT_TRUE(fake.openFds.empty());
    EXPECT_FALSE(fake.parportClaimed);
    EXPECT_NE(device.LastError().find(c.reason), std::string::npos) << device.LastError();
  }
}

// A system console is never opened, however tesvo.ini reaches it: the claim fails before the
// open, with the doctor's words, and the next port still opens.
TEST_F(DevicePortIoTest, RefusesASystemConsoleWithoutOpeningIt) {
  struct Case {
    const char* what;
    const char* port;
    const char* path;
    std::function<void(FakeDoctorSystem&)> machine;
  };
  const Case cases[] = {
      {"the kernel's active console", "COM1", "/dev/ttyS0",
       [](FakeDoctorSystem& m) { m.texts["/sys/class/tty/console/active"] = "tty0 ttyS0\n"; }},
      {"a console named on the kernel's command line", "COM2", "/dev/ttyUSB0",
       [](FakeDoctorSystem& m) { m.texts["/proc/cmdline"] = "quiet console=ttyUSB0,115200n8\n"; }},
      {"a link to the active console", "COM3", "/dev/serial0",
       [](FakeDoctorSystem& m) {
         m.texts["/sys/class/tty/console/active"] = "ttyAMA0\n";
         m.links["/dev/serial0"] = "/dev/ttyAMA0";
       }},
      {"a virtual terminal", "COM4", "/dev/tty1", [](FakeDoctorSystem&) {}},
      {"the console device", "LPT1", "/dev/console", [](FakeDoctorSystem&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeIoctlLayer fake;
    FakeDoctorSystem machine;
    c.machine(machine);
    DeviceFiles files;
    files.Override(c.port, c.path);
    DevicePortIo device(fake, machine, files);
    const StandardPort& port = *FindStandardPort(c.port);
    EXPECT_FALSE(device.Claim(port.name, port.base));
    EXPECT_FALSE(device.Claimed());
    EXPECT_TRUE(fake.openAttempts.empty()) << fake.openAttempts.front();
    EXPECT_EQ(device.LastError(), std::string(c.port) + " = " + c.path +
                                      " is a system console: Tesvo does not open it; name the "
                                      "programmer's port in [ports] of tesvo.ini, e.g. " +
                                      c.port + "=/dev/ttyUSB0");
  }
  // ttyS1 is no console on the machine whose console is ttyS0.
  system.texts["/sys/class/tty/console/active"] = "tty0 ttyS0\n";
  EXPECT_FALSE(io.Claim("COM1", 0x3F8));
  EXPECT_TRUE(io.Claim("COM2", 0x2F8));
  EXPECT_EQ(layer.openAttempts, std::vector<std::string>{"/dev/ttyS1"});
}

TEST_F(DevicePortIoTest, RefusesNamesAndBasesOutsideThePortTable) {
  EXPECT_FALSE(io.Claim("lpt1", 0x378));  // names are exact
  EXPECT_FALSE(io.Claim("LPT4", 0x378));
  EXPECT_FALSE(io.Claim("LPT1", 0x3BC));  // LPT2's base
  EXPECT_TRUE(layer.calls.empty());
  EXPECT_FALSE(io.LastError().empty());
}

TEST_F(DevicePortIoTest, ClaimingAnotherPortReleasesTheFirst) {
  ASSERT_TRUE(io.Claim("LPT1", 0x378));
  ASSERT_TRUE(io.Claim("COM1", 0x3F8));
  EXPECT_EQ(layer.openFds.size(), 1u);
  EXPECT_FALSE(layer.parportClaimed);
  EXPECT_EQ(io.ClaimedPath(), "/dev/ttyS0");
}

TEST_F(DevicePortIoTest, ParallelRegistersMapToPpdevRequests) {
  ASSERT_TRUE(io.Claim("LPT3", 0x278));
  layer.ClearCalls();
  layer.status = 0x47;

  io.Out(0x278, 0x34);
  EXPECT_EQ(io.In(0x278), 0x34);
  EXPECT_EQ(io.In(0x279), 0x47);  // raw, bit 7 as the hardware register shows it
  io.Out(0x27A, 0x0C);
  EXPECT_EQ(io.In(0x27A), 0x0C);
  io.Out(0x279, 0x00);  // the status register takes no writes
  EXPECT_EQ(layer.Names(), (Names{"PPWDATA", "PPRDATA", "PPRSTATUS", "PPWCONTROL", "PPRCONTROL"}));
  EXPECT_EQ(layer.calls[0].value, 0x34);
  EXPECT_EQ(layer.status, 0x47);
}

TEST_F(DevicePortIoTest, SerialModemControlDrivesDtrAndRtsOnlyWhenTheyChange) {
  ASSERT_TRUE(io.Claim("COM1", 0x3F8));
  layer.ClearCalls();
  const uint16_t mcr = 0x3FC;

  io.Out(mcr, 0x08);  // both low: one clear of both lines
  EXPECT_EQ(layer.Names(), (Names{"TIOCMBIC"}));
  EXPECT_EQ(layer.calls[0].value, TIOCM_DTR | TIOCM_RTS);
  EXPECT_EQ(layer.modemLines & (TIOCM_DTR | TIOCM_RTS), 0);
  EXPECT_EQ(io.In(mcr), 0x08);  // OUT2 kept in the shadow

  layer.ClearCalls();
  io.Out(mcr, 0x08);  // no change, no call
  io.Out(mcr, 0x0B);  // data and clock rise together
  EXPECT_EQ(layer.Names(), (Names{"TIOCMBIS"}));
  EXPECT_EQ(layer.calls[0].value, TIOCM_DTR | TIOCM_RTS);

  layer.ClearCalls();
  io.Out(mcr, 0x0A);  // data falls before the clock is touched, clock stays high
  EXPECT_EQ(layer.Names(), (Names{"TIOCMBIC"}));
  EXPECT_EQ(layer.calls[0].value, TIOCM_DTR);

  layer.ClearCalls();
  io.Out(mcr, 0x09);  // clock falls and data rises: the clear goes first
  EXPECT_EQ(layer.Names(), (Names{"TIOCMBIC", "TIOCMBIS"}));
  EXPECT_EQ(layer.calls[0].value, TIOCM_RTS);
  EXPECT_EQ(layer.calls[1].value, TIOCM_DTR);
}

TEST_F(DevicePortIoTest, SerialBreakFollowsLineControlBitSix) {
  ASSERT_TRUE(io.Claim("COM4", 0x2E8));
  const uint16_t lcr = 0x2EB;
  EXPECT_EQ(io.In(lcr), 0x03);
  io.Out(lcr, io.In(lcr) | 0x40);
  EXPECT_TRUE(layer.breakOn);
  EXPECT_EQ(io.In(lcr), 0x43);
  io.Out(lcr, io.In(lcr) & ~0x40);
  EXPECT_FALSE(layer.breakOn);
  EXPECT_EQ(io.In(lcr), 0x03);
}

TEST_F(DevicePortIoTest, SerialModemStatusComesFromTheLines) {
  ASSERT_TRUE(io.Claim("COM3", 0x3E8));
  const uint16_t msr = 0x3EE;
  layer.modemLines = 0;
  EXPECT_EQ(io.In(msr), 0x00);
  layer.modemLines = TIOCM_CTS;
  EXPECT_EQ(io.In(msr), 0x10);
  layer.modemLines = TIOCM_CTS | TIOCM_DSR | TIOCM_RNG | TIOCM_CAR;
  EXPECT_EQ(io.In(msr), 0xF0);
}

TEST_F(DevicePortIoTest, AccessesOffTheClaimedPortDoNothing) {
  EXPECT_EQ(io.In(0x379), 0xFF);  // nothing claimed
  io.Out(0x378, 0x34);
  EXPECT_TRUE(layer.calls.empty());

  ASSERT_TRUE(io.Claim("LPT1", 0x378));
  layer.ClearCalls();
  EXPECT_EQ(io.In(0x37B), 0xFF);  // past the three registers
  io.Out(0x3F8 + 4, 0x0B);        // another port
  EXPECT_EQ(io.In(0x377), 0xFF);
  EXPECT_TRUE(layer.calls.empty());

  ASSERT_TRUE(io.Claim("COM1", 0x3F8));
  layer.ClearCalls();
  EXPECT_EQ(io.In(0x3F8), 0xFF);  // receive buffer: no equivalent
  io.Out(0x3F8 + 7, 0x55);        // scratch
  EXPECT_TRUE(layer.calls.empty());
}

TEST_F(DevicePortIoTest, AFailedRegisterCallReadsAllOnesAndIsReported) {
  ASSERT_TRUE(io.Claim("LPT1", 0x378));
  EXPECT_TRUE(io.LastError().empty());
  layer.failErrno["PPRSTATUS"] = EIO;
  EXPECT_EQ(io.In(0x379), 0xFF);
  EXPECT_NE(io.LastError().find("PPRSTATUS failed"), std::string::npos);
}

using DeviceFilesTest = BackendFixture;

TEST_F(DeviceFilesTest, DefaultsAndOverridesFromTheSettingsFile) {
  const DeviceFiles files = DeviceFiles::FromIni(
      Ini("[setting]\nport=COM1\n[Ports]\ncom1=/dev/ttyUSB0\nLPT2=\nLPT3=/dev/parport7\n"));

  EXPECT_EQ(files.PathFor("COM1"), "/dev/ttyUSB0");
  EXPECT_EQ(files.PathFor("LPT3"), "/dev/parport7");
  EXPECT_EQ(files.PathFor("LPT2"), "/dev/parport1");  // empty value keeps the default
  EXPECT_EQ(files.PathFor("LPT1"), "/dev/parport0");
  EXPECT_EQ(files.PathFor("COM4"), "/dev/ttyS3");
  EXPECT_EQ(files.PathFor("COM5"), std::nullopt);
  EXPECT_EQ(files.PathFor("com1"), std::nullopt);
}

TEST_F(DeviceFilesTest, TheClaimOpensTheOverriddenFile) {
  FakeIoctlLayer layer;
  const FakeDoctorSystem system;
  DeviceFiles files;
  files.Override("COM1", "/dev/ttyUSB0");
  DevicePortIo io(layer, system, files);
  ASSERT_TRUE(io.Claim("COM1", 0x3F8));
  EXPECT_EQ(layer.openedPath, "/dev/ttyUSB0");
}

}  // namespace
