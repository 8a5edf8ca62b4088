#include "backend/linux/DeviceFileCheck.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "backend/doctor/WriteEstimate.h"
#include "backend/doctor/linux/Brltty.h"
#include "backend/doctor/linux/HeldPort.h"
#include "backend/doctor/linux/SerialLineLevels.h"
#include "backend/doctor/linux/UnboundAdapters.h"
#include "backend/linux/DevicePortIo.h"
#include "backend/linux/PortFiles.h"
#include "backend/linux/SystemConsole.h"
#include "port/PortHardware.h"

namespace {

std::string Duration(double seconds) {
  char text[32];
  if (seconds < 90) {
    std::snprintf(text, sizeof text, "%.0f s", std::ceil(seconds));
  } else {
    std::snprintf(text, sizeof text, "%.0f min", std::ceil(seconds / 60));
  }
  return text;
}

// The group a port's device files belong to on Debian-like systems, for advice when the
// file's own group cannot be named.
std::string_view UsualGroup(PortKind kind) {
  return kind == kParallelPort ? "lp" : "dialout";
}

// Whether /etc/group lists this user in `group`.
bool InGroupFile(const DoctorSystem& system, const std::string& group) {
  const std::string user = system.UserName();
  const std::optional<std::string> groups = system.ReadText("/etc/group");
  if (user.empty() || !groups) return false;
  std::istringstream in(*groups);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(group + ":")) continue;
    const size_t members = line.find_last_of(':');
    std::istringstream list(line.substr(members + 1));
    for (std::string member; std::getline(list, member, ',');) {
      if (Trimmed(member) == user) return true;
    }
  }
  return false;
}

void CheckAccess(const DoctorSystem& system, const std::string& path, unsigned group,
                 DoctorReport& report) {
  const PortFileKind* file = PortFileOf(PortFileName(system, path));
  std::string groupName = system.GroupName(group);
  if (group == 0 && file != nullptr) groupName = std::string(UsualGroup(file->kind));
  std::string text = "this user may not open " + path + " (group " + groupName + ")";
  if (system.InGroup(group)) {
    text += ": the group may not write to it; sudo chmod g+rw " + path;
  } else if (InGroupFile(system, groupName)) {
    text += ": you joined the group " + groupName +
            ", but this session started before; "
            "log out and in again";
  } else {
    text += ": join the group " + groupName + " with sudo usermod -aG " + groupName +
            " $USER, then log out and in again";
  }
  report.Add(FindingLevel::kProblem, text);
}

void WarnOfUsbSerial(const DoctorRequest& request, const std::string& head, DoctorReport& report) {
  std::string text = head +
                     " is a USB serial adapter: each change of its lines costs a millisecond "
                     "or more, where a card's port takes a microsecond";
  if (request.device) {
    text += "; a full write of " + request.device->devName + " takes about " +
            Duration(FullWriteSeconds(*request.device, kUsbLineChangeSeconds));
  }
  report.Add(FindingLevel::kWarning, text);
  report.Add(FindingLevel::kWarning, SerialLineLevelsWarning(head));
}

}  // namespace

void CheckDeviceFile(const DoctorRequest& request, DoctorMachine& machine, DoctorReport& report) {
  DoctorSystem& system = *machine.system;
  const StandardPort& port = *FindStandardPort(request.port);
  const std::string path = *request.deviceFiles.PathFor(request.port);
  const std::string head = request.port + " = " + path;
  const std::string name = PortFileName(system, path);
  if (IsSystemConsoleName(system, name)) {
    report.Add(FindingLevel::kProblem,
               head +
                   " is a system console: Tesvo does not open it; name the programmer's "
                   "port in [ports] of tesvo.ini, e.g. " +
                   request.port + "=/dev/ttyUSB0");
    return;
  }
  const std::optional<DoctorSystem::FileStatus> status = system.Status(path);
  if (!status) {
    const std::string advice =
        port.kind == kParallelPort
            ? "load ppdev, or name the card's file in [ports]"
            : MissingAdapterAdvice(FindUnboundAdapters(system), FindBrltty(system));
    report.Add(FindingLevel::kProblem, head + ": no such device file; " + advice);
    return;
  }
  if (!status->characterDevice) {
    report.Add(FindingLevel::kProblem, head +
                                           " is not a device file; name the port's file in "
                                           "[ports] of tesvo.ini");
    return;
  }
  if (HasNoUart(system, name)) {
    report.Add(FindingLevel::kProblem, head +
                                           ": no serial port is fitted behind it; name the "
                                           "programmer's port in [ports] of tesvo.ini");
    return;
  }
  if (!system.MayReadWrite(path)) {
    CheckAccess(system, path, status->group, report);
    return;
  }
  report.Add(FindingLevel::kOk, "this user may open " + path);

  DevicePortIo io(*machine.ioctl, system, request.deviceFiles);
  if (!io.Claim(port.name, port.base)) {
    report.Add(FindingLevel::kProblem,
               HeldPortText(system, {.head = head,
                                     .path = path,
                                     .kind = port.kind,
                                     .usbSerial = IsUsbSerialFile(system, name),
                                     .error = io.LastErrno(),
                                     .errorText = io.LastError()}));
    return;
  }
  io.Release();
  report.Add(FindingLevel::kOk, head + " opens for Tesvo alone; no other program holds it");

  if (port.kind == kSerialPort && IsUsbSerialFile(system, name))
    WarnOfUsbSerial(request, head, report);
}
