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

std::string BackendNames() {
  std::string names;
  for (const PortBackendEntry& entry : PortBackendTable()) {
    if (!names.empty()) names += ", ";
    names += entry.name;
  }
  return names;
}

}  // namespace

std::optional<std::string> ChooseBackend(const BackendArguments& arguments, std::string* why) {
  const CliTexts& text = CliText();
  const bool portGiven = !arguments.port.empty();
  const std::string_view port = portGiven ? arguments.port : arguments.settingsPort;
  const PortBackendEntry* owner = BackendOfAdapterPort(port);
  const PortBackendEntry* entry = owner;
  if (!arguments.backend.empty()) {
    entry = FindPortBackend(arguments.backend);
    if (entry == nullptr) {
      *why = Fill(text.backendUnknown, {arguments.backend, BackendNames()});
      return std::nullopt;
    }
  }
  const std::string adapter =
      owner == nullptr
          ? std::string()
          : Fill(text.adapterOfBackend,
                 {Fill(portGiven ? text.portArgument : text.portOfSettings, {port}), owner->name});
  if (owner != nullptr && owner != entry) {
    *why = Fill(text.adapterNotDriven, {adapter, owner->name, arguments.backend});
    return std::nullopt;
  }
  if (arguments.simulated && entry != nullptr && entry->name != kSimulatorBackendName) {
    *why = Fill(text.simulatorOnly,
                {owner != nullptr ? adapter : "--backend " + std::string(arguments.backend)});
    return std::nullopt;
  }
  return entry != nullptr ? std::string(entry->name) : std::string();
}

std::optional<std::string> ChoosePort(std::string_view argument, PortBackendSettings& settings,
                                      std::string* why, std::string_view backendArgument) {
  const PortBackendEntry* entry = FindPortBackend(settings.backend);
  // A backend the build does not have is reported when it is opened.
  if (entry == nullptr || entry->ports.answers(argument)) return std::string(argument);
  const std::string refused =
      Fill(backendArgument.empty() ? CliText().portRefused : CliText().portRefusedByOption,
           {argument, settings.backend, Listed(*entry)});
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
