#pragma once

#include <string>

#include "backend/linux/DoctorSystem.h"
#include "port/PortHardware.h"

// A selected port whose device file opened for this user but could not be claimed.
struct ClaimFailure {
  std::string head;  // the port and its file, e.g. "LPT1 = /dev/parport0"
  std::string path;
  PortKind kind = kParallelPort;
  bool usbSerial = false;
  int error = 0;          // the errno of the open or the claim
  std::string errorText;  // the port layer's message
};

// The problem to report, with what holds the port where the system shows it: the printer
// module lp on a parallel port (the claim then fails with ENXIO or EBUSY), brltty on a USB
// serial adapter, or the process that has the file open.
std::string HeldPortText(const DoctorSystem& system, const ClaimFailure& failure);
