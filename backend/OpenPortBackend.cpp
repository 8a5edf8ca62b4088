#include "backend/OpenPortBackend.h"

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"
#include "backend/BackendStandIn.h"
#include "backend/BackendTexts.h"
#include "backend/PortBackendTable.h"

namespace {

std::unique_ptr<PortBackend> Open(const PortBackendSettings& settings, PortBackendError& error) {
  const PortBackendEntry* entry = FindPortBackend(settings.backend);
  if (entry == nullptr) {
    error = {.failure = PortBackendFailure::kOpen,
             .text = "no port backend \"" + settings.backend + "\" in this build",
             .window = Fill(BackendText().noBackend, {settings.backend})};
    return nullptr;
  }
  if (const BackendStandIn* standIn = BackendStandInOf(entry->name)) return (*standIn)(settings);
  return entry->open(settings, error);
}

std::unique_ptr<PortBackend> EmptySocket(PortBackendError& error) {
  PortBackendSettings emptySocket;
  emptySocket.own.Edit<SimulatorSettings>().faults.chipAbsent = true;
  return Open(emptySocket, error);
}

}  // namespace

std::unique_ptr<PortBackend> OpenPortBackend(const IniFile& ini,
                                             const PortBackendOverrides& overrides,
                                             PortBackendError* error) {
  PortBackendError why;
  std::unique_ptr<PortBackend> backend;
  if (const auto settings = ReadPortBackendSettings(ini, overrides.simulator, &why)) {
    backend = Open(*settings, why);
  }
  if (!backend && overrides.emptySocketWithoutDevices && ReadDeviceRows(ini).empty()) {
    backend = EmptySocket(why);
  }
  if (!backend && error != nullptr) *error = std::move(why);
  return backend;
}

std::unique_ptr<PortBackend> OpenPortBackend(const PortBackendSettings& settings,
                                             PortBackendError* error) {
  PortBackendError why;
  std::unique_ptr<PortBackend> backend = Open(settings, why);
  if (!backend && error != nullptr) *error = std::move(why);
  return backend;
}
