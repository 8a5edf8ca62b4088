#include "cli/PortArgument.h"

#include <filesystem>
#include <system_error>

#include "cli/CliTexts.h"
#include "port/PortHardware.h"

namespace {

bool IsPath(std::string_view argument) {
  return argument.find('/') != std::string_view::npos;
}

// The kind of port a device file is, by the name the system gives such files; a link (a
// /dev/serial/by-id name) by the file it leads to. Nothing is opened.
std::optional<PortKind> KindOfDeviceFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
  const std::string name = (error ? std::filesystem::path(path) : real).filename().string();
  if (name.starts_with("parport")) return kParallelPort;
  if (name.starts_with("tty")) return kSerialPort;
  return std::nullopt;
}

std::string Listed(const PortBackendEntry& entry) {
  std::string listed(entry.ports.listed);
  if (entry.doctor.needsDeviceFile) listed += CliText().orDeviceFile.view();
  return listed;
}

}  // namespace

std::optional<std::string> ChoosePort(std::string_view argument, PortBackendSettings& settings,
                                      std::string* why) {
  const PortBackendEntry* entry = FindPortBackend(settings.backend);
  // A backend the build does not have is reported when it is opened.
  if (entry == nullptr || entry->ports.answers(argument)) return std::string(argument);
  const std::string refused =
      Fill(CliText().portRefused, {argument, settings.backend, Listed(*entry)});
  if (!IsPath(argument) || !entry->doctor.needsDeviceFile || argument.front() != '/') {
    *why = refused;
    return std::nullopt;
  }
  const std::string path(argument);
  for (const StandardPort& port : kStandardPorts) {
    if (settings.deviceFiles.PathFor(port.name) == path) return std::string(port.name);
  }
  const std::optional<PortKind> kind = KindOfDeviceFile(path);
  if (!kind) {
    *why = Fill(CliText().portFileUnknown, {path});
    return std::nullopt;
  }
  for (const StandardPort& port : kStandardPorts) {
    if (port.kind != *kind) continue;
    settings.deviceFiles.Override(port.name, path);
    return std::string(port.name);
  }
  *why = refused;
  return std::nullopt;
}
