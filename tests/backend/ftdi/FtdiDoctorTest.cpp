// The doctor's FTDI findings on made-up machines: what sysfs shows of the adapters.

#include <gtest/gtest.h>

#include <string>

#include "backend/doctor/DoctorMachine.h"
#include "backend/doctor/DoctorRequest.h"
#include "backend/ftdi/FtdiRow.h"
#include "tests/backend/DoctorTestText.h"
#include "tests/backend/FakeDoctorSystem.h"

namespace {

// An FT232R breakout on USB 1-1.2 (bus 1, device 5), with or without ftdi_sio on it.
void PlugFt232r(FakeDoctorSystem& system, bool heldBySio, bool mayOpen) {
  const std::string device = "/sys/bus/usb/devices/1-1.2";
  system.texts[device + "/idVendor"] = "0403\n";
  system.texts[device + "/idProduct"] = "6001\n";
  system.texts[device + "/serial"] = "A50285BI\n";
  system.texts[device + "/busnum"] = "1\n";
  system.texts[device + "/devnum"] = "5\n";
  system.devices["/dev/bus/usb/001/005"] = {.characterDevice = true, .group = 0, .mode = 0664};
  if (mayOpen) system.writable.insert("/dev/bus/usb/001/005");
  system.folders.insert(device + ":1.0");
  if (heldBySio) {
    system.links[device + ":1.0/driver"] = "/sys/bus/usb/drivers/ftdi_sio";
  }
}

std::string Findings(FakeDoctorSystem& system) {
  DoctorMachine machine{.system = &system, .ioctl = nullptr};
  DoctorReport report;
  CheckFtdiAdapters({.backend = "ftdi", .port = "LPT1"}, machine, report);
  return FindingsText(report);
}

TEST(FtdiDoctorTest, FindsTheAdaptersWhoHoldsThemAndWhetherTheUserMayOpenThem) {
  struct Case {
    const char* name;
    bool plugged;
    bool heldBySio;
    bool mayOpen;
    std::string findings;
  };
  const std::string adapter = "FT232R (0403:6001) at USB 1-1.2";
  const Case cases[] = {
      {.name = "nothing plugged in",
       .plugged = false,
       .heldBySio = false,
       .mayOpen = false,
       .findings = "problem: no FTDI adapter in /sys/bus/usb/devices: plug the FT232R or FT232H "
                   "in (lsusb lists it as 0403:6001 or 0403:6014)\n"},
      {.name = "free and open to the user",
       .plugged = true,
       .heldBySio = false,
       .mayOpen = true,
       .findings = "ok: " + adapter + ", serial A50285BI: [wiring] adapter=A50285BI\n" +
                   "ok: this user may open /dev/bus/usb/001/005 (" + adapter + ")\n"},
      {.name = "held by ftdi_sio, root's only",
       .plugged = true,
       .heldBySio = true,
       .mayOpen = false,
       .findings =
           "ok: " + adapter + ", serial A50285BI: [wiring] adapter=A50285BI\n" +
           "note: " + adapter +
           " is held by ftdi_sio (a /dev/ttyUSB file): libftdi detaches the driver when Tesvo "
           "opens the adapter, and the tty file is gone until the adapter is plugged in again\n" +
           "problem: this user may not open /dev/bus/usb/001/005 (" + adapter +
           "): as root write the line SUBSYSTEM==\"usb\", ATTRS{idVendor}==\"0403\", "
           "ATTRS{idProduct}==\"6001\", MODE=\"0660\", GROUP=\"plugdev\" to "
           "/etc/udev/rules.d/60-tesvo-ftdi.rules, run sudo udevadm control --reload-rules && "
           "sudo udevadm trigger, then sudo usermod -aG plugdev alice and log in again\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDoctorSystem system;
    // A hub and a mouse that are no FTDI adapters.
    system.texts["/sys/bus/usb/devices/usb1/idVendor"] = "1d6b\n";
    system.texts["/sys/bus/usb/devices/1-1.1/idVendor"] = "046d\n";
    if (c.plugged) PlugFt232r(system, c.heldBySio, c.mayOpen);
    EXPECT_EQ(Findings(system), c.findings);
  }
}

}  // namespace
