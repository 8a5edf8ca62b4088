#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/doctor/DoctorReport.h"
#include "port/PortAddresses.h"

// A parallel or serial port the operating system knows (on Windows: the device class Ports of
// SetupAPI), with the I/O ranges it was given.
struct SystemPort {
  std::string name;                    // the system's name for it, e.g. "LPT1" or "COM3"
  std::string description;             // e.g. "PCIe to Parallel Port (LPT1)"
  std::vector<uint16_t> ioBases = {};  // the first port of each of its I/O ranges
};

// One note per port: its name, description and addresses, and which of tesvo.ini's ports sits
// at its address ("LPT1 in tesvo.ini") or the line of [ports] that would name it. A note when
// the system knows no such port.
void ReportSystemPorts(const std::vector<SystemPort>& ports, const PortAddresses& addresses,
                       DoctorReport& report);
