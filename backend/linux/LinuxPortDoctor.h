#pragma once

#include <string>

#include "backend/doctor/DoctorReport.h"
#include "backend/doctor/DoctorRequest.h"
#include "backend/linux/DoctorSystem.h"
#include "backend/linux/IoctlLayer.h"

// The port doctor on Linux: which port device files exist and which of them tesvo.ini maps to
// LPT1-LPT3 and COM1-COM4, ppdev, and for the selected port whether this user may open its
// file, whether another program holds it, whether it is a USB serial adapter, and whether
// the direct backend could have the port-instruction grant. Only the selected port's file
// is ever opened, only when tesvo.ini maps it and never when it is a system console; it is
// released again before Examine returns.
class LinuxPortDoctor {
 public:
  LinuxPortDoctor(DoctorSystem& system, IoctlLayer& ioctl) : system_(system), ioctl_(ioctl) {}

  DoctorReport Examine(const DoctorRequest& request);

 private:
  void ListPorts(const DoctorRequest& request, DoctorReport& report) const;
  void CheckPpdev(const DoctorRequest& request, DoctorReport& report) const;
  bool CheckDeviceFile(const DoctorRequest& request, DoctorReport& report);
  void CheckAccess(const std::string& path, unsigned group, DoctorReport& report) const;
  void CheckGrant(const DoctorRequest& request, DoctorReport& report);
  bool IsConsole(const std::string& name) const;
  bool IsUsbSerial(const std::string& name) const;
  bool HasNoUart(const std::string& name) const;
  bool InGroupFile(const std::string& group) const;
  std::string NameOf(const std::string& path) const;

  DoctorSystem& system_;
  IoctlLayer& ioctl_;
};
