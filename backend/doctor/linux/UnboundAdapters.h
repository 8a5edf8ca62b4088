#pragma once

#include <string>
#include <vector>

#include "backend/doctor/DoctorReport.h"
#include "backend/doctor/linux/Brltty.h"
#include "backend/doctor/linux/UsbSerialChips.h"
#include "backend/linux/DoctorSystem.h"

// A USB serial adapter that is plugged in but has no serial port: its interface is bound to
// no driver, or to usbfs (a program such as brltty took it over libusb).
struct UnboundAdapter {
  std::string usbPort;  // the adapter's place on the bus, e.g. "1-2"
  const UsbSerialChip* chip = nullptr;
  std::string driver;  // the interface's driver, "usbfs" or empty
};

// The adapters of the chip table in /sys/bus/usb/devices whose interface lacks its serial
// driver.
std::vector<UnboundAdapter> FindUnboundAdapters(const DoctorSystem& system);

// One warning per such adapter, with what took it and what frees it.
void ReportUnboundAdapters(const std::vector<UnboundAdapter>& adapters,
                           const BrlttyFootprint& brltty, DoctorReport& report);

// The advice for a selected USB serial port whose device file is missing: an adapter without
// its serial port explains it, and brltty on the machine is the usual reason.
std::string MissingAdapterAdvice(const std::vector<UnboundAdapter>& adapters,
                                 const BrlttyFootprint& brltty);
