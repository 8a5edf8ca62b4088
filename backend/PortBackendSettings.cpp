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

}  // namespace

std::optional<PortBackendSettings> ReadPortBackendSettings(const IniFile& ini,
                                                           const SimulatorOverrides& overrides,
                                                           PortBackendError* error) {
  SettingReader read(ini);
  PortBackendSettings settings;
  settings.backend = ReadBackendName(read);
  for (const PortBackendEntry& entry : PortBackendTable()) {
    if (entry.readSettings != nullptr) entry.readSettings(read, overrides, settings.own);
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
