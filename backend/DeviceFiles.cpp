#include "backend/DeviceFiles.h"

#include "app/IniFile.h"
#include "backend/PortAddressSettings.h"
#include "port/PortHardware.h"

DeviceFiles DeviceFiles::FromIni(const IniFile& ini) {
  DeviceFiles files;
  for (const StandardPort& port : kStandardPorts) {
    std::string path = ini.GetString(kSection, port.name, "");
    if (!path.empty() && !IsPortAddressValue(path)) files.Override(port.name, std::move(path));
  }
  return files;
}

void DeviceFiles::Override(std::string_view portName, std::string path) {
  overrides_.insert_or_assign(std::string(portName), std::move(path));
}

std::optional<std::string> DeviceFiles::PathFor(std::string_view portName) const {
  const StandardPort* port = FindStandardPort(portName);
  if (port == nullptr) return std::nullopt;
  if (auto found = overrides_.find(portName); found != overrides_.end()) return found->second;
  const char* stem = port->kind == kParallelPort ? "/dev/parport" : "/dev/ttyS";
  return stem + std::to_string(port->number - 1);
}
