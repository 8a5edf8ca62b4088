#include "backend/linux/LinuxPortDoctor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string_view>

#include "backend/DirectPortIo.h"
#include "backend/doctor/SelectedBackend.h"
#include "backend/doctor/linux/Brltty.h"
#include "backend/doctor/linux/UnboundAdapters.h"
#include "backend/linux/PortFiles.h"
#include "backend/linux/SystemConsole.h"
#include "port/PortHardware.h"

namespace {

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%03XH", value);
  return text;
}

constexpr int kCapSysRawio = 17;

}  // namespace

DoctorReport LinuxPortDoctor::Examine(const DoctorRequest& request) {
  DoctorReport report;
  const PortBackendEntry& backend = SelectedBackend(request, report);
  ListPorts(request, report);
  ReportUnboundAdapters(FindUnboundAdapters(system_), FindBrltty(system_), report);
  CheckPpdev(request, backend, report);
  DoctorMachine machine{.system = &system_, .ioctl = &ioctl_};
  CheckSelectedBackend(backend, request, machine, report);
  if (FindStandardPort(request.port) != nullptr) CheckGrant(request, backend, report);

  const std::string path =
      backend.doctor.needsDeviceFile ? request.deviceFiles.PathFor(request.port).value_or("") : "";
  report.subject = (path.empty() ? request.port : request.port + " (" + path + ")") +
                   " with portBackend=" + request.backend;
  report.Close();
  return report;
}

void LinuxPortDoctor::ListPorts(const DoctorRequest& request, DoctorReport& report) const {
  std::vector<std::string> files;
  for (const std::string& name : system_.List(std::string(kDeviceFolder))) {
    if (PortFileOf(name) != nullptr) files.push_back(name);
  }
  std::sort(files.begin(), files.end(), PortFileBefore);

  std::vector<std::string> withoutUart;
  for (const std::string& name : files) {
    if (HasNoUart(system_, name)) {
      withoutUart.push_back(name);
      continue;
    }
    const std::string path = std::string(kDeviceFolder) + "/" + name;
    std::string mappedTo;
    for (const StandardPort& standard : kStandardPorts) {
      const std::optional<std::string> mapped = request.deviceFiles.PathFor(standard.name);
      if (mapped && (*mapped == path || PortFileName(system_, *mapped) == name)) {
        mappedTo += mappedTo.empty() ? "" : ", ";
        mappedTo += standard.name;
      }
    }
    std::string text = "found " + path;
    if (IsUsbSerialFile(system_, name)) text += " (USB serial adapter)";
    if (IsSystemConsoleName(system_, name)) text += " (system console)";
    if (!mappedTo.empty()) {
      text += ": " + mappedTo + " in tesvo.ini";
    } else {
      const PortKind kind = PortFileOf(name)->kind;
      text += ": not in tesvo.ini; to use it, name it in [ports], e.g. ";
      text += kind == kParallelPort ? "LPT1=" : "COM1=";
      text += path;
    }
    report.Add(FindingLevel::kNote, text);
  }
  if (!withoutUart.empty()) {
    std::string names;
    for (const std::string& name : withoutUart) names += (names.empty() ? "" : " ") + name;
    report.Add(FindingLevel::kNote, "no serial port behind " + names +
                                        " (the kernel's placeholders for ports not fitted)");
  }
  if (files.size() == withoutUart.size()) {
    report.Add(FindingLevel::kNote, "no parallel or serial port device file in /dev");
  }
}

void LinuxPortDoctor::CheckPpdev(const DoctorRequest& request, const PortBackendEntry& backend,
                                 DoctorReport& report) const {
  bool loaded = system_.Exists("/sys/module/ppdev");
  if (const std::optional<std::string> modules = system_.ReadText("/proc/modules")) {
    loaded =
        loaded || modules->starts_with("ppdev ") || modules->find("\nppdev ") != std::string::npos;
  }
  if (loaded) {
    report.Add(FindingLevel::kOk, "the ppdev module is loaded (/dev/parport*)");
    return;
  }
  const StandardPort* port = FindStandardPort(request.port);
  const bool needed =
      backend.doctor.needsDeviceFile && port != nullptr && port->kind == kParallelPort;
  report.Add(needed ? FindingLevel::kProblem : FindingLevel::kNote,
             "the ppdev module is not loaded, so there is no /dev/parport*: sudo modprobe "
             "ppdev (and add ppdev to /etc/modules to load it at every start)");
}

void LinuxPortDoctor::CheckGrant(const DoctorRequest& request, const PortBackendEntry& backend,
                                 DoctorReport& report) {
  const StandardPort& port = *FindStandardPort(request.port);
  const FindingLevel refused =
      backend.doctor.needsPortGrant ? FindingLevel::kProblem : FindingLevel::kNote;
  const unsigned base = request.portAddresses.BaseOf(port);
  const std::string range = Hex(base) + "-" + Hex(base + RegisterCount(port.kind) - 1U);
  if (!DirectPortIo::kAvailable) {
    report.Add(refused, "portBackend=direct needs an x86 processor; use portBackend=device");
    return;
  }
  const int error = system_.TryPortGrant(base, RegisterCount(port.kind));
  if (error == 0) {
    report.Add(FindingLevel::kOk,
               "portBackend=direct: the kernel grants the port instructions on " + range);
    return;
  }
  std::string text = "portBackend=direct: the kernel refuses the port instructions on " + range +
                     " (" + std::strerror(error) + ")";
  if (error == EPERM || error == EACCES) {
    bool hasRawio = false;
    if (const std::optional<std::string> status = system_.ReadText("/proc/self/status")) {
      const size_t at = status->find("CapEff:");
      if (at != std::string::npos) {
        const unsigned long long caps =
            std::strtoull(status->c_str() + at + std::strlen("CapEff:"), nullptr, 16);
        hasRawio = ((caps >> kCapSysRawio) & 1U) != 0;
      }
    }
    const std::string program = request.program.empty() ? "tesvo" : request.program.string();
    text += hasRawio ? ": the process holds CAP_SYS_RAWIO, but the kernel is locked down"
                     : ": it needs CAP_SYS_RAWIO, e.g. sudo setcap cap_sys_rawio+ep " + program;
  } else {
    text += ": this kernel has no I/O-permission support (ioperm)";
  }
  if (!backend.doctor.needsPortGrant) text += "; portBackend=device needs none of it";
  report.Add(refused, text);
}
