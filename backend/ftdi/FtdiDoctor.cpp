// The doctor's look at the FTDI adapters the kernel knows, through sysfs: nothing is opened.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "backend/doctor/DoctorMachine.h"
#include "backend/doctor/DoctorReport.h"
#include "backend/doctor/DoctorRequest.h"
#include "backend/ftdi/FtdiRow.h"
#include "backend/linux/DoctorSystem.h"

namespace {

constexpr const char* kUsbDevices = "/sys/bus/usb/devices";
constexpr std::string_view kFtdiVendor = "0403";

struct FtdiChip {
  std::string_view product;
  std::string_view name;
};

// FTDI's own product IDs of its chips with a bit-bang mode.
constexpr std::array<FtdiChip, 5> kFtdiChips = {{
    {.product = "6001", .name = "FT232R"},
    {.product = "6010", .name = "FT2232H"},
    {.product = "6011", .name = "FT4232H"},
    {.product = "6014", .name = "FT232H"},
    {.product = "6015", .name = "FT-X"},
}};

std::string Trimmed(std::optional<std::string> text) {
  std::string value = text.value_or("");
  while (!value.empty() && (value.back() == '\n' || value.back() == ' ')) value.pop_back();
  return value;
}

const FtdiChip* ChipOf(std::string_view product) {
  for (const FtdiChip& chip : kFtdiChips) {
    if (chip.product == product) return &chip;
  }
  return nullptr;
}

std::string UsbDeviceFile(const DoctorSystem& system, const std::string& folder) {
  const std::string bus = Trimmed(system.ReadText(folder + "/busnum"));
  const std::string device = Trimmed(system.ReadText(folder + "/devnum"));
  if (bus.empty() || device.empty()) return {};
  char path[64];
  std::snprintf(path, sizeof path, "/dev/bus/usb/%03d/%03d", std::stoi(bus), std::stoi(device));
  return path;
}

std::string UdevRule(std::string_view product) {
  return "SUBSYSTEM==\"usb\", ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"" +
         std::string(product) + "\", MODE=\"0660\", GROUP=\"plugdev\"";
}

void CheckAdapter(const DoctorSystem& system, const std::string& name, DoctorReport& report) {
  const std::string folder = std::string(kUsbDevices) + "/" + name;
  const std::string product = Trimmed(system.ReadText(folder + "/idProduct"));
  const FtdiChip* chip = ChipOf(product);
  const std::string serial = Trimmed(system.ReadText(folder + "/serial"));
  const std::string title = std::string(chip != nullptr ? chip->name : "FTDI chip") +
                            " (0403:" + product + ") at USB " + name;
  report.Add(FindingLevel::kOk,
             title + (serial.empty() ? ": [wiring] adapter=0403:" + product
                                     : ", serial " + serial + ": [wiring] adapter=" + serial));

  const std::string driver = system.Resolve(folder + ":1.0/driver");
  if (driver.ends_with("/ftdi_sio")) {
    report.Add(FindingLevel::kNote,
               title +
                   " is held by ftdi_sio (a /dev/ttyUSB file): libftdi detaches the driver "
                   "when Tesvo opens the adapter, and the tty file is gone until the "
                   "adapter is plugged in again");
  }
  const std::string file = UsbDeviceFile(system, folder);
  if (file.empty()) return;
  if (system.MayReadWrite(file)) {
    report.Add(FindingLevel::kOk, "this user may open " + file + " (" + title + ")");
    return;
  }
  report.Add(FindingLevel::kProblem,
             "this user may not open " + file + " (" + title + "): as root write the line " +
                 UdevRule(product) +
                 " to /etc/udev/rules.d/60-tesvo-ftdi.rules, run sudo udevadm control "
                 "--reload-rules && sudo udevadm trigger, then sudo usermod -aG plugdev " +
                 system.UserName() + " and log in again");
}

}  // namespace

void CheckFtdiAdapters(const DoctorRequest&, DoctorMachine& machine, DoctorReport& report) {
  if (machine.system == nullptr) return;
  const DoctorSystem& system = *machine.system;
  std::vector<std::string> names = system.List(kUsbDevices);
  std::sort(names.begin(), names.end());
  int found = 0;
  for (const std::string& name : names) {
    if (name.find(':') != std::string::npos) continue;  // an interface, not a device
    const std::string folder = std::string(kUsbDevices) + "/" + name;
    if (Trimmed(system.ReadText(folder + "/idVendor")) != kFtdiVendor) continue;
    CheckAdapter(system, name, report);
    ++found;
  }
  if (found == 0) {
    report.Add(FindingLevel::kProblem,
               "no FTDI adapter in " + std::string(kUsbDevices) +
                   ": plug the FT232R or FT232H in (lsusb lists it as 0403:6001 or 0403:6014)");
  }
}
