#pragma once

#include <string>

#include "backend/PortBackendTable.h"
#include "backend/doctor/DoctorReport.h"
#include "backend/doctor/DoctorRequest.h"
#include "backend/linux/DoctorSystem.h"
#include "backend/linux/IoctlLayer.h"

// The port doctor on Linux: which port device files exist and which of them tesvo.ini maps to
// LPT1-LPT3 and COM1-COM4, ppdev, whether the port-instruction grant could be had, and the
// checks of the selected backend's row (for the device backend: whether this user may open
// the port's file, whether another program holds it, whether it is a USB serial adapter). Only the
// selected port's file is ever opened, only when tesvo.ini maps it and never when it is a system
// console; it is released again before Examine returns.
class LinuxPortDoctor {
 public:
  LinuxPortDoctor(DoctorSystem& system, IoctlLayer& ioctl) : system_(system), ioctl_(ioctl) {}

  DoctorReport Examine(const DoctorRequest& request);

 private:
  void ListPorts(const DoctorRequest& request, DoctorReport& report) const;
  void CheckPpdev(const DoctorRequest& request, const PortBackendEntry& backend,
                  DoctorReport& report) const;
  void CheckGrant(const DoctorRequest& request, const PortBackendEntry& backend,
                  DoctorReport& report);

  DoctorSystem& system_;
  IoctlLayer& ioctl_;
};
