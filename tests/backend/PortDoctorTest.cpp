#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "backend/linux/LinuxPortDoctor.h"
#include "tests/backend/DoctorTestText.h"
#include "tests/backend/FakeDoctorSystem.h"
#include "tests/backend/FakeIoctlLayer.h"

namespace {

constexpr unsigned kLp = 7;
constexpr unsigned kDialout = 20;
constexpr unsigned kCapSysRawio = 1U << 17;

std::string CapEff(unsigned caps) {
  char line[64];
  std::snprintf(line, sizeof line, "Name:\ttesvo-cli\nCapEff:\t%016x\n", caps);
  return line;
}

// A machine on which everything is in order: a parallel port with ppdev, the serial console
// on ttyS0, a placeholder ttyS1 with no UART, and a USB serial adapter; the user in lp and
// dialout, with both files open to the groups.
struct Machine {
  Machine() {
    system.devices["/dev/parport0"] = {.characterDevice = true, .group = kLp, .mode = 0660};
    system.devices["/dev/ttyS0"] = {.characterDevice = true, .group = 5, .mode = 0620};
    system.devices["/dev/ttyS1"] = {.characterDevice = true, .group = kDialout, .mode = 0660};
    system.devices["/dev/ttyUSB0"] = {.characterDevice = true, .group = kDialout, .mode = 0660};
    system.texts["/sys/class/tty/ttyS0/type"] = "4\n";
    system.texts["/sys/class/tty/ttyS1/type"] = "0\n";
    system.texts["/sys/class/tty/console/active"] = "tty0 ttyS0\n";
    system.texts["/proc/modules"] = "parport_pc 45056 0 - Live 0x0\nppdev 24576 0 - Live 0x0\n";
    system.texts["/proc/self/status"] = CapEff(0);
    system.texts["/etc/group"] = "lp:x:7:alice\ndialout:x:20:bob,alice\n";
    system.folders.insert("/sys/module/ppdev");
    system.groupNames = {{kLp, "lp"}, {kDialout, "dialout"}, {5, "tty"}};
    system.memberOf = {kLp, kDialout};
    system.writable = {"/dev/parport0", "/dev/ttyS1", "/dev/ttyUSB0"};
    request.backend = "device";
    request.port = "LPT1";
    request.program = "/opt/tesvo/tesvo";
  }

  DoctorReport Examine() { return LinuxPortDoctor(system, ioctl).Examine(request); }

  FakeDoctorSystem system;
  FakeIoctlLayer ioctl;
  DoctorRequest request;
};

// The finding that holds `part`, as "level: text", or "" when there is none.
std::string FindingWith(const DoctorReport& report, const std::string& part) {
  for (const DoctorFinding& finding : report.findings) {
    if (finding.text.find(part) != std::string::npos)
      return std::string(FindingLevelName(finding.level)) + ": " + finding.text;
  }
  return "";
}

std::string AllFindings(const DoctorReport& report) {
  return FindingsText(report) + "verdict: " + report.verdict + "\n";
}

DeviceInfo Pic16F877A() {
  return {.devName = "PIC16F877A",
          .devid = 113,
          .progSize = 8192,
          .dataSize = 256,
          .userIdBase = 8192,
          .configBase = 8199,
          .dataBase = 8448,
          .devType = 6,
          .waitTERA = 10,
          .waitTPROG = 1,
          .waittDPROG = 4};
}

struct DoctorCase {
  const char* name;
  std::function<void(Machine&)> arrange;
  bool usable;
  std::string finding;              // a part of the finding that tells what is found
  std::string level;                // the level of that finding
  std::vector<std::string> opened;  // the only files the doctor may try to open
  std::string absent = "";          // a text no finding may hold
};

// What the kernel and brltty's packages put on a machine where brltty took a USB serial
// adapter from its driver.
void PlugAdapter(Machine& m, const std::string& usbPort, const char* vendor, const char* product,
                 const std::string& driver) {
  const std::string device = "/sys/bus/usb/devices/" + usbPort;
  m.system.texts[device + "/idVendor"] = std::string(vendor) + "\n";
  m.system.texts[device + "/idProduct"] = std::string(product) + "\n";
  m.system.folders.insert(device + ":1.0");
  if (!driver.empty()) m.system.links[device + ":1.0/driver"] = "/sys/bus/usb/drivers/" + driver;
}

void InstallBrltty(Machine& m) {
  m.system.texts["/usr/lib/udev/rules.d/85-brltty.rules"] =
      "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", "
      "GOTO=\"brltty_usb_run\"\n";
  m.system.texts["/usr/lib/systemd/system/brltty-udev.service"] = "[Unit]\n";
  m.system.texts["/usr/lib/systemd/system/brltty.service"] = "[Unit]\n";
}

void MaskBrltty(Machine& m) {
  m.system.links["/etc/udev/rules.d/85-brltty.rules"] = "/dev/null";
  m.system.links["/etc/systemd/system/brltty-udev.service"] = "/dev/null";
  m.system.links["/etc/systemd/system/brltty.service"] = "/dev/null";
}

// COM1 on the USB serial adapter, its file gone.
void SelectVanishedAdapter(Machine& m) {
  m.system.devices.erase("/dev/ttyUSB0");
  m.request.port = "COM1";
  m.request.deviceFiles.Override("COM1", "/dev/ttyUSB0");
}

// COM1 on the USB serial adapter, which some other process has open.
void SelectHeldAdapter(Machine& m) {
  m.request.port = "COM1";
  m.request.deviceFiles.Override("COM1", "/dev/ttyUSB0");
  m.ioctl.openErrno["/dev/ttyUSB0"] = EBUSY;
}

void RunProcess(Machine& m, const std::string& pid, const std::string& name,
                const std::string& openFile) {
  m.system.texts["/proc/" + pid + "/comm"] = name + "\n";
  if (!openFile.empty()) m.system.links["/proc/" + pid + "/fd/5"] = openFile;
}

constexpr const char* kFreeFromBrltty =
    "sudo systemctl mask --now brltty-udev.service brltty.service (or remove the package: sudo "
    "apt remove brltty), then unplug the adapter and plug it in again";

const DoctorCase kCases[] = {
    {"all fine on the parallel port",
     [](Machine&) {},
     true,
     "LPT1 = /dev/parport0 opens for Tesvo alone",
     "ok",
     {"/dev/parport0"}},
    {"no device file",
     [](Machine& m) { m.system.devices.erase("/dev/parport0"); },
     false,
     "LPT1 = /dev/parport0: no such device file",
     "problem",
     {}},
    {"no ppdev",
     [](Machine& m) {
       m.system.devices.erase("/dev/parport0");
       m.system.folders.clear();
       m.system.texts["/proc/modules"] = "parport_pc 45056 0 - Live 0x0\n";
     },
     false,
     "sudo modprobe ppdev",
     "problem",
     {}},
    {"not in the group",
     [](Machine& m) {
       m.system.writable.clear();
       m.system.memberOf.clear();
       m.system.texts["/etc/group"] = "lp:x:7:\n";
     },
     false,
     "join the group lp with sudo usermod -aG lp $USER, then log out and in again",
     "problem",
     {}},
    {"joined, but not in this session",
     [](Machine& m) {
       m.system.writable.clear();
       m.system.memberOf.clear();
     },
     false,
     "you joined the group lp, but this session started before",
     "problem",
     {}},
    {"the group may not write",
     [](Machine& m) { m.system.writable.clear(); },
     false,
     "sudo chmod g+rw /dev/parport0",
     "problem",
     {}},
    {"parallel port held by another program",
     [](Machine& m) { m.ioctl.failErrno["PPCLAIM"] = EBUSY; },
     false,
     "LPT1 = /dev/parport0 is held by another program (a print spooler",
     "problem",
     {"/dev/parport0"}},
    {"serial port held by another program",
     [](Machine& m) {
       m.request.port = "COM2";
       m.request.deviceFiles.Override("COM2", "/dev/ttyUSB0");
       m.ioctl.openErrno["/dev/ttyUSB0"] = EBUSY;
     },
     false,
     "COM2 = /dev/ttyUSB0 is held by another program (a modem manager",
     "problem",
     {"/dev/ttyUSB0"}},
    {"USB serial adapter",
     [](Machine& m) {
       m.request.port = "COM1";
       m.request.deviceFiles.Override("COM1", "/dev/ttyUSB0");
       m.request.device = Pic16F877A();
     },
     true,
     "COM1 = /dev/ttyUSB0 is a USB serial adapter: each change of its lines costs a "
     "millisecond or more, where a card's port takes a microsecond; a full write of "
     "PIC16F877A takes about 15 min",
     "warning",
     {"/dev/ttyUSB0"}},
    {"USB adapter found through sysfs under another name",
     [](Machine& m) {
       m.system.devices["/dev/ttyS4"] = {.characterDevice = true, .group = kDialout, .mode = 0660};
       m.system.writable.insert("/dev/ttyS4");
       m.system.texts["/sys/class/tty/ttyS4/type"] = "4\n";
       m.system.links["/sys/class/tty/ttyS4/device"] =
           "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyS4";
       m.request.port = "COM3";
       m.request.deviceFiles.Override("COM3", "/dev/ttyS4");
     },
     true,
     "COM3 = /dev/ttyS4 is a USB serial adapter",
     "warning",
     {"/dev/ttyS4"}},
    {"the system console is never opened",
     [](Machine& m) { m.request.port = "COM1"; },
     false,
     "COM1 = /dev/ttyS0 is a system console: Tesvo does not open it",
     "problem",
     {}},
    {"a console named only on the kernel's command line",
     [](Machine& m) {
       m.system.texts.erase("/sys/class/tty/console/active");
       m.system.texts["/proc/cmdline"] = "quiet console=ttyUSB0,115200n8\n";
       m.request.port = "COM1";
       m.request.deviceFiles.Override("COM1", "/dev/serial/by-id/usb-FTDI-if00");
       m.system.links["/dev/serial/by-id/usb-FTDI-if00"] = "/dev/ttyUSB0";
     },
     false,
     "is a system console",
     "problem",
     {}},
    {"a placeholder ttyS without a UART",
     [](Machine& m) { m.request.port = "COM2"; },
     false,
     "COM2 = /dev/ttyS1: no serial port is fitted behind it",
     "problem",
     {}},
    {"a mapped file that is no device",
     [](Machine& m) {
       m.system.devices["/home/alice/port"] = {.characterDevice = false, .group = 1000};
       m.request.deviceFiles.Override("LPT1", "/home/alice/port");
     },
     false,
     "LPT1 = /home/alice/port is not a device file",
     "problem",
     {}},
    {"direct backend without CAP_SYS_RAWIO",
     [](Machine& m) {
       m.request.backend = "direct";
       m.system.grantErrno = EPERM;
     },
     false,
     "it needs CAP_SYS_RAWIO, e.g. sudo setcap cap_sys_rawio+ep /opt/tesvo/tesvo",
     "problem",
     {}},
    {"direct backend refused in spite of CAP_SYS_RAWIO",
     [](Machine& m) {
       m.request.backend = "direct";
       m.system.grantErrno = EPERM;
       m.system.texts["/proc/self/status"] = CapEff(kCapSysRawio);
     },
     false,
     "the process holds CAP_SYS_RAWIO, but the kernel is locked down",
     "problem",
     {}},
    {"direct backend on a kernel without ioperm",
     [](Machine& m) {
       m.request.backend = "direct";
       m.system.grantErrno = ENOSYS;
     },
     false,
     "this kernel has no I/O-permission support (ioperm)",
     "problem",
     {}},
    {"direct backend granted",
     [](Machine& m) { m.request.backend = "direct"; },
     true,
     "portBackend=direct: the kernel grants the port instructions on 378H-37AH",
     "ok",
     {}},
    {"direct backend granted on a card's port",
     [](Machine& m) {
       m.request.backend = "direct";
       m.request.port = "COM1";
       ASSERT_TRUE(m.request.portAddresses.Move("COM1", 0x3E0));
     },
     true,
     "portBackend=direct: the kernel grants the port instructions on 3E0H-3E7H",
     "ok",
     {}},
    {"a refused grant does not stand in the device backend's way",
     [](Machine& m) { m.system.grantErrno = EPERM; },
     true,
     "; portBackend=device needs none of it",
     "note",
     {"/dev/parport0"}},
    {"brltty took the CH340 adapter from its driver",
     [](Machine& m) {
       InstallBrltty(m);
       PlugAdapter(m, "1-2", "1a86", "7523", "usbfs");
       SelectVanishedAdapter(m);
     },
     false,
     std::string("COM1 = /dev/ttyUSB0: no such device file; brltty took the adapter (above): ") +
         kFreeFromBrltty,
     "problem",
     {}},
    {"brltty's service in force while no adapter is plugged in",
     [](Machine& m) {
       InstallBrltty(m);
       MaskBrltty(m);
       m.system.links.erase("/etc/systemd/system/brltty-udev.service");
       SelectVanishedAdapter(m);
     },
     false,
     "plug the adapter in, or name the right file in [ports]; if its file vanishes as soon as "
     "the adapter is plugged in, brltty (brltty-udev.service) takes it: sudo systemctl mask",
     "problem",
     {}},
    {"a masked brltty is no trap",
     [](Machine& m) {
       InstallBrltty(m);
       MaskBrltty(m);
       SelectVanishedAdapter(m);
     },
     false,
     "COM1 = /dev/ttyUSB0: no such device file; plug the adapter in, or name the right file",
     "problem",
     {},
     "brltty"},
    {"an adapter without its driver and no brltty",
     [](Machine& m) {
       PlugAdapter(m, "3-1", "10c4", "ea60", "");
       PlugAdapter(m, "1-4", "1a86", "7523", "ch341");
     },
     true,
     "the USB serial adapter CP210x (10c4:ea60) on USB port 3-1 is plugged in but has no serial "
     "port file: no driver is bound to it: sudo modprobe cp210x, then unplug the adapter",
     "warning",
     {"/dev/parport0"},
     "1a86:7523"},
    {"brltty has the adapter's tty open",
     [](Machine& m) {
       SelectHeldAdapter(m);
       RunProcess(m, "1", "systemd", "");
       RunProcess(m, "812", "brltty", "/dev/ttyUSB0");
     },
     false,
     std::string("COM1 = /dev/ttyUSB0 is held by brltty (process 812), the braille display "
                 "daemon: ") +
         kFreeFromBrltty,
     "problem",
     {"/dev/ttyUSB0"}},
    {"the program holding the tty is named",
     [](Machine& m) {
       SelectHeldAdapter(m);
       RunProcess(m, "640", "ModemManager", "/dev/ttyUSB0");
       RunProcess(m, "812", "bash", "/dev/pts/0");
     },
     false,
     "COM1 = /dev/ttyUSB0 is held by ModemManager (process 640): end it, then try again",
     "problem",
     {"/dev/ttyUSB0"},
     "brltty"},
    {"brltty running where its open files are hidden",
     [](Machine& m) {
       SelectHeldAdapter(m);
       RunProcess(m, "812", "brltty", "");
     },
     false,
     "is held by another program (a modem manager, a terminal program or a getty): end it, then "
     "try again; brltty is running (process 812) and takes USB serial adapters: sudo systemctl",
     "problem",
     {"/dev/ttyUSB0"}},
    {"lp holds the parallel port: ENXIO",
     [](Machine& m) {
       m.ioctl.failErrno["PPCLAIM"] = ENXIO;
       m.system.texts["/proc/modules"] += "lp 20480 0 - Live 0x0\n";
       m.system.texts["/etc/modules"] = "# lp\n";
       m.system.texts["/etc/modules-load.d/cups-filters.conf"] =
           "# Parallel printer driver modules loading for cups\nlp\nppdev\nparport_pc\n";
       m.system.texts["/etc/modules-load.d/other.txt"] = "lp\n";
     },
     false,
     "LPT1 = /dev/parport0 is held by the printer module lp: sudo modprobe -r lp (and take lp "
     "out of /etc/modules-load.d/cups-filters.conf, which loads it at every start)",
     "problem",
     {"/dev/parport0"}},
    {"lp holds the parallel port: EBUSY",
     [](Machine& m) {
       m.ioctl.failErrno["PPCLAIM"] = EBUSY;
       m.system.folders.insert("/sys/module/lp");
     },
     false,
     "LPT1 = /dev/parport0 is held by the printer module lp: sudo modprobe -r lp",
     "problem",
     {"/dev/parport0"},
     "which load"},
    {"ENXIO without lp gives the system's reason",
     [](Machine& m) { m.ioctl.failErrno["PPCLAIM"] = ENXIO; },
     false,
     "LPT1 = /dev/parport0 cannot be opened: /dev/parport0: PPCLAIM failed: No such device or "
     "address",
     "problem",
     {"/dev/parport0"},
     "lp"},
    {"a USB serial adapter's line levels",
     [](Machine& m) {
       m.request.port = "COM1";
       m.request.deviceFiles.Override("COM1", "/dev/ttyUSB0");
     },
     true,
     "COM1 = /dev/ttyUSB0: a serial programmer powered from the port (JDM style) needs RS-232 "
     "levels",
     "warning",
     {"/dev/ttyUSB0"}},
    {"a card's serial port has no line-level warning",
     [](Machine& m) {
       m.system.texts["/sys/class/tty/ttyS1/type"] = "4\n";
       m.request.port = "COM2";
     },
     true,
     "COM2 = /dev/ttyS1 opens for Tesvo alone",
     "ok",
     {"/dev/ttyS1"},
     "RS-232 levels"},
    {"the simulator needs no hardware",
     [](Machine& m) {
       m.request.backend = "simulator";
       m.system.devices.clear();
     },
     true,
     "portBackend=simulator: a simulated programmer and chip",
     "ok",
     {}},
};

class PortDoctorCasesTest : public testing::TestWithParam<DoctorCase> {};

TEST_P(PortDoctorCasesTest, FindsWhatStandsInTheWayAndOpensOnlyTheSelectedFile) {
  const DoctorCase& c = GetParam();
  Machine machine;
  c.arrange(machine);
  const DoctorReport report = machine.Examine();
  const std::string all = AllFindings(report);
  EXPECT_EQ(report.usable, c.usable) << all;
  EXPECT_EQ(FindingWith(report, c.finding).substr(0, c.level.size() + 1), c.level + ":")
      << "no " << c.level << " with \"" << c.finding << "\" in\n"
      << all;
  EXPECT_EQ(machine.ioctl.openAttempts, c.opened) << all;
  if (!c.absent.empty()) {
    EXPECT_EQ(all.find(c.absent), std::string::npos) << all;
  }
  EXPECT_TRUE(machine.ioctl.openFds.empty()) << "the port was not released";
  EXPECT_NE(report.verdict.find(c.usable ? "can be used" : "cannot be used"), std::string::npos)
      << all;
}

INSTANTIATE_TEST_SUITE_P(Machines, PortDoctorCasesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DoctorCase>& info) {
                           return CaseName(info.param.name);
                         });

TEST(PortDoctorTest, ListsThePortFilesAndWhatTesvoIniMapsThemTo) {
  Machine machine;
  machine.request.deviceFiles.Override("COM3", "/dev/ttyS0");
  const DoctorReport report = machine.Examine();
  EXPECT_EQ(FindingWith(report, "found /dev/parport0"),
            "note: found /dev/parport0: LPT1 in tesvo.ini");
  EXPECT_EQ(FindingWith(report, "found /dev/ttyS0"),
            "note: found /dev/ttyS0 (system console): COM1, COM3 in tesvo.ini");
  EXPECT_EQ(FindingWith(report, "found /dev/ttyUSB0"),
            "note: found /dev/ttyUSB0 (USB serial adapter): not in tesvo.ini; to use it, name it "
            "in [ports], e.g. COM1=/dev/ttyUSB0");
  EXPECT_EQ(FindingWith(report, "no serial port behind"),
            "note: no serial port behind ttyS1 (the kernel's placeholders for ports not fitted)");
  EXPECT_EQ(FindingWith(report, "found /dev/ttyS1"), "");
  // The doctor asks for the grant of the selected port's registers only.
  EXPECT_EQ(machine.system.grants,
            (std::vector<std::pair<unsigned long, unsigned long>>{{0x378, 3}}));
}

TEST(PortDoctorTest, AMachineWithoutPortFilesSaysSo) {
  Machine machine;
  machine.system.devices.clear();
  machine.request.backend = "simulator";
  EXPECT_EQ(FindingWith(machine.Examine(), "device file in /dev"),
            "note: no parallel or serial port device file in /dev");
}

TEST(PortDoctorTest, NamesTheAdapterBrlttyTookAndEveryTraceOfBrltty) {
  Machine machine;
  InstallBrltty(machine);
  machine.system.links["/etc/systemd/system/brltty.service"] = "/dev/null";
  RunProcess(machine, "812", "brltty", "");
  PlugAdapter(machine, "1-2", "1a86", "7523", "usbfs");
  const DoctorReport report = machine.Examine();
  EXPECT_EQ(FindingWith(report, "USB serial adapter CH340"),
            std::string("warning: the USB serial adapter CH340 (1a86:7523) on USB port 1-2 is "
                        "plugged in but has no serial port file: brltty (its udev rule "
                        "85-brltty.rules, brltty-udev.service, running as process 812) took it "
                        "for a braille display; ") +
                kFreeFromBrltty);
  // The parallel port in use does not depend on the adapter.
  EXPECT_TRUE(report.usable) << AllFindings(report);
}
}  // namespace
