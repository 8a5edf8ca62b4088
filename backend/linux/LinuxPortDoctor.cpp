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
#include "backend/doctor/WriteEstimate.h"
#include "backend/doctor/linux/Brltty.h"
#include "backend/doctor/linux/HeldPort.h"
#include "backend/doctor/linux/SerialLineLevels.h"
#include "backend/doctor/linux/UnboundAdapters.h"
#include "backend/linux/DevicePortIo.h"
#include "backend/linux/SystemConsole.h"
#include "port/PortHardware.h"

namespace {

constexpr std::string_view kDeviceFolder = "/dev";

// The device files a programmer can hang on, by the kind of port they are.
struct PortFileKind {
  std::string_view prefix;
  PortKind kind;
};
constexpr std::array<PortFileKind, 4> kPortFiles{{
    {.prefix = "parport", .kind = kParallelPort},
    {.prefix = "ttyS", .kind = kSerialPort},
    {.prefix = "ttyUSB", .kind = kSerialPort},
    {.prefix = "ttyACM", .kind = kSerialPort},
}};

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The row of kPortFiles a name like "ttyUSB0" belongs to, or nullptr.
const PortFileKind* PortFileOf(std::string_view name) {
  for (const PortFileKind& file : kPortFiles) {
    if (name.starts_with(file.prefix) && AllDigits(name.substr(file.prefix.size()))) return &file;
  }
  return nullptr;
}

// parport before ttyS before ttyUSB before ttyACM, then by number.
bool PortFileBefore(const std::string& a, const std::string& b) {
  const PortFileKind* kindA = PortFileOf(a);
  const PortFileKind* kindB = PortFileOf(b);
  if (kindA != kindB) return kindA < kindB;
  const std::string_view numberA = std::string_view(a).substr(kindA->prefix.size());
  const std::string_view numberB = std::string_view(b).substr(kindB->prefix.size());
  if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
  return numberA < numberB;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t\r\n") + 1 - begin);
}

std::string Duration(double seconds) {
  char text[32];
  if (seconds < 90) {
    std::snprintf(text, sizeof text, "%.0f s", std::ceil(seconds));
  } else {
    std::snprintf(text, sizeof text, "%.0f min", std::ceil(seconds / 60));
  }
  return text;
}

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%03XH", value);
  return text;
}

// The group a port's device files belong to on Debian-like systems, for advice when the
// file's own group cannot be named.
std::string_view UsualGroup(PortKind kind) {
  return kind == kParallelPort ? "lp" : "dialout";
}

constexpr int kCapSysRawio = 17;

}  // namespace

DoctorReport LinuxPortDoctor::Examine(const DoctorRequest& request) {
  DoctorReport report;
  const StandardPort* port = FindStandardPort(request.port);
  ListPorts(request, report);
  ReportUnboundAdapters(FindUnboundAdapters(system_), FindBrltty(system_), report);
  CheckPpdev(request, report);
  if (port == nullptr) {
    report.Add(FindingLevel::kProblem,
               "port " + request.port + " is none of LPT1-LPT3 and COM1-COM4");
  } else if (request.backend == "device") {
    CheckDeviceFile(request, report);
  } else if (request.backend == "simulator") {
    report.Add(FindingLevel::kOk,
               "portBackend=simulator: a simulated programmer and chip, no hardware is used");
  }
  if (port != nullptr) CheckGrant(request, report);

  const std::string path =
      request.backend == "device" ? request.deviceFiles.PathFor(request.port).value_or("") : "";
  report.subject = (path.empty() ? request.port : request.port + " (" + path + ")") +
                   " with portBackend=" + request.backend;
  report.Close();
  return report;
}

std::string LinuxPortDoctor::NameOf(const std::string& path) const {
  const std::string resolved = system_.Resolve(path);
  return BaseName(resolved.empty() ? path : resolved);
}

void LinuxPortDoctor::ListPorts(const DoctorRequest& request, DoctorReport& report) const {
  std::vector<std::string> files;
  for (const std::string& name : system_.List(std::string(kDeviceFolder))) {
    if (PortFileOf(name) != nullptr) files.push_back(name);
  }
  std::sort(files.begin(), files.end(), PortFileBefore);

  std::vector<std::string> withoutUart;
  for (const std::string& name : files) {
    if (HasNoUart(name)) {
      withoutUart.push_back(name);
      continue;
    }
    const std::string path = std::string(kDeviceFolder) + "/" + name;
    std::string mappedTo;
    for (const StandardPort& standard : kStandardPorts) {
      const std::optional<std::string> mapped = request.deviceFiles.PathFor(standard.name);
      if (mapped && (*mapped == path || NameOf(*mapped) == name)) {
        mappedTo += mappedTo.empty() ? "" : ", ";
        mappedTo += standard.name;
      }
    }
    std::string text = "found " + path;
    if (IsUsbSerial(name)) text += " (USB serial adapter)";
    if (IsConsole(name)) text += " (system console)";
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

void LinuxPortDoctor::CheckPpdev(const DoctorRequest& request, DoctorReport& report) const {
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
  const bool needed = request.backend == "device" && port != nullptr && port->kind == kParallelPort;
  report.Add(needed ? FindingLevel::kProblem : FindingLevel::kNote,
             "the ppdev module is not loaded, so there is no /dev/parport*: sudo modprobe "
             "ppdev (and add ppdev to /etc/modules to load it at every start)");
}

bool LinuxPortDoctor::CheckDeviceFile(const DoctorRequest& request, DoctorReport& report) {
  const StandardPort& port = *FindStandardPort(request.port);
  const std::string path = *request.deviceFiles.PathFor(request.port);
  const std::string head = request.port + " = " + path;
  const std::string name = NameOf(path);
  if (IsConsole(name)) {
    report.Add(FindingLevel::kProblem,
               head +
                   " is a system console: Tesvo does not open it; name the programmer's "
                   "port in [ports] of tesvo.ini, e.g. " +
                   request.port + "=/dev/ttyUSB0");
    return false;
  }
  const std::optional<DoctorSystem::FileStatus> status = system_.Status(path);
  if (!status) {
    const std::string advice =
        port.kind == kParallelPort
            ? "load ppdev, or name the card's file in [ports]"
            : MissingAdapterAdvice(FindUnboundAdapters(system_), FindBrltty(system_));
    report.Add(FindingLevel::kProblem, head + ": no such device file; " + advice);
    return false;
  }
  if (!status->characterDevice) {
    report.Add(FindingLevel::kProblem, head +
                                           " is not a device file; name the port's file in "
                                           "[ports] of tesvo.ini");
    return false;
  }
  if (HasNoUart(name)) {
    report.Add(FindingLevel::kProblem, head +
                                           ": no serial port is fitted behind it; name the "
                                           "programmer's port in [ports] of tesvo.ini");
    return false;
  }
  if (!system_.MayReadWrite(path)) {
    CheckAccess(path, status->group, report);
    return false;
  }
  report.Add(FindingLevel::kOk, "this user may open " + path);

  DevicePortIo io(ioctl_, system_, request.deviceFiles);
  if (!io.Claim(port.name, port.base)) {
    report.Add(FindingLevel::kProblem, HeldPortText(system_, {.head = head,
                                                              .path = path,
                                                              .kind = port.kind,
                                                              .usbSerial = IsUsbSerial(name),
                                                              .error = io.LastErrno(),
                                                              .errorText = io.LastError()}));
    return false;
  }
  io.Release();
  report.Add(FindingLevel::kOk, head + " opens for Tesvo alone; no other program holds it");

  if (port.kind == kSerialPort && IsUsbSerial(name)) {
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
  return true;
}

void LinuxPortDoctor::CheckAccess(const std::string& path, unsigned group,
                                  DoctorReport& report) const {
  const PortFileKind* file = PortFileOf(NameOf(path));
  std::string groupName = system_.GroupName(group);
  if (group == 0 && file != nullptr) groupName = std::string(UsualGroup(file->kind));
  std::string text = "this user may not open " + path + " (group " + groupName + ")";
  if (system_.InGroup(group)) {
    text += ": the group may not write to it; sudo chmod g+rw " + path;
  } else if (InGroupFile(groupName)) {
    text += ": you joined the group " + groupName +
            ", but this session started before; "
            "log out and in again";
  } else {
    text += ": join the group " + groupName + " with sudo usermod -aG " + groupName +
            " $USER, then log out and in again";
  }
  report.Add(FindingLevel::kProblem, text);
}

void LinuxPortDoctor::CheckGrant(const DoctorRequest& request, DoctorReport& report) {
  const StandardPort& port = *FindStandardPort(request.port);
  const FindingLevel refused =
      request.backend == "direct" ? FindingLevel::kProblem : FindingLevel::kNote;
  const std::string range = Hex(port.base) + "-" + Hex(port.base + RegisterCount(port.kind) - 1U);
  if (!DirectPortIo::kAvailable) {
    report.Add(refused, "portBackend=direct needs an x86 processor; use portBackend=device");
    return;
  }
  const int error = system_.TryPortGrant(port.base, RegisterCount(port.kind));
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
  if (request.backend != "direct") text += "; portBackend=device needs none of it";
  report.Add(refused, text);
}

bool LinuxPortDoctor::IsConsole(const std::string& name) const {
  return IsSystemConsoleName(system_, name);
}

bool LinuxPortDoctor::IsUsbSerial(const std::string& name) const {
  if (name.starts_with("ttyUSB") || name.starts_with("ttyACM")) return true;
  return system_.Resolve("/sys/class/tty/" + name + "/device").find("/usb") != std::string::npos;
}

// The kernel makes ttyS files for ports that are not fitted; their UART type reads 0.
bool LinuxPortDoctor::HasNoUart(const std::string& name) const {
  if (!name.starts_with("ttyS")) return false;
  const std::optional<std::string> type = system_.ReadText("/sys/class/tty/" + name + "/type");
  return type && Trimmed(*type) == "0";
}

// Whether /etc/group lists this user in `group`.
bool LinuxPortDoctor::InGroupFile(const std::string& group) const {
  const std::string user = system_.UserName();
  const std::optional<std::string> groups = system_.ReadText("/etc/group");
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
