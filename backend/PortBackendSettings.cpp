#include "backend/PortBackendSettings.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/SettingReader.h"
#include "backend/PortAddressSettings.h"
#include "backend/PortBackendTable.h"

namespace {

std::string ReadBackendName(SettingReader& read) {
  std::vector<std::string_view> names;
  for (const PortBackendEntry& entry : PortBackendTable()) names.push_back(entry.name);
  const auto simulator = std::find(names.begin(), names.end(), kSimulatorBackendName);
  const int fallback = static_cast<int>(simulator - names.begin());
  const int chosen = read.Choice("setting", "portBackend", names, fallback);
  return std::string(names[static_cast<size_t>(chosen)]);
}

// The row the run uses: the command line's, else the one an adapter's port name belongs to,
// else portBackend's.
std::string ChosenBackend(SettingReader& read, const SimulatorOverrides& overrides,
                          std::string_view commandLine) {
  const std::string configured = ReadBackendName(read);
  if (!commandLine.empty()) return std::string(commandLine);
  const std::string port = overrides.port ? *overrides.port : read.Text("setting", "port");
  if (const PortBackendEntry* entry = BackendOfAdapterPort(port)) return std::string(entry->name);
  return configured;
}

}  // namespace

std::optional<PortBackendSettings> ReadPortBackendSettings(const IniFile& ini,
                                                           const SimulatorOverrides& overrides,
                                                           PortBackendError* error,
                                                           std::string_view backend) {
  SettingReader read(ini);
  PortBackendSettings settings;
  settings.backend = ChosenBackend(read, overrides, backend);
  for (const PortBackendEntry& entry : PortBackendTable()) {
    if (entry.readSettings != nullptr) {
      entry.readSettings(read, settings.backend, overrides, settings.own);
    }
  }
  settings.portAddresses = ReadPortAddresses(read);
  settings.deviceFiles = DeviceFiles::FromIni(ini);

  if (overrides.simPart || overrides.simFile) settings.backend = kSimulatorBackendName;

  if (const std::optional<SettingProblem>& problem = read.Problem()) {
    if (error != nullptr) {
      *error = {.failure = PortBackendFailure::kSettings,
                .text = problem->English(),
                .window = problem->Window()};
    }
    return std::nullopt;
  }
  return settings;
}
