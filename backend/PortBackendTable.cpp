#include "backend/PortBackendTable.h"

#include "backend/DirectBackend.h"
#include "backend/SimulatorBackend.h"
#include "image/NameMatch.h"
#include "port/PortHardware.h"
#if defined(TESVO_BACKEND_DEVICE)
#include "backend/linux/DeviceBackend.h"
#include "backend/linux/DeviceFileCheck.h"
#endif
#if defined(TESVO_BACKEND_FTDI)
#include "backend/ftdi/FtdiRow.h"
#endif
#if defined(TESVO_BACKEND_GPIO)
#include "backend/gpio/GpioRow.h"
#endif

namespace {

constexpr PortBackendEntry kPortBackends[] = {
    {.name = "direct",
     .ports = kStandardPortNames,
     .open = OpenDirectBackend,
     .doctor = {.needsPortGrant = true}},
#if defined(TESVO_BACKEND_DEVICE)
    {.name = "device",
     .ports = kStandardPortNames,
     .open = OpenDeviceBackend,
     .doctor = {.needsDeviceFile = true, .check = CheckDeviceFile}},
#endif
#if defined(TESVO_BACKEND_FTDI)
    {.name = kFtdiBackendName,
     .ports = kFtdiPortNames,
     .open = OpenFtdiBackend,
     .readSettings = ReadFtdiBackendSettings,
     .doctor = {.check = CheckFtdiAdapters}},
#endif
#if defined(TESVO_BACKEND_GPIO)
    {.name = kGpioBackendName,
     .ports = kGpioPortNames,
     .open = OpenGpioBackend,
     .readSettings = ReadGpioBackendSettings,
     .doctor = {.check = CheckGpioChips}},
#endif
    {.name = kSimulatorBackendName,
     .ports = kStandardPortNames,
     .open = OpenSimulatorBackend,
     .readSettings = ReadSimulatorBackendSettings,
     .doctor = {.check = CheckSimulatorBackend}},
};

}  // namespace

bool IsStandardPortName(std::string_view name) {
  return FindStandardPort(name) != nullptr;
}

std::span<const PortBackendEntry> PortBackendTable() {
  return kPortBackends;
}

const PortBackendEntry* FindPortBackend(std::string_view name) {
  for (const PortBackendEntry& entry : kPortBackends) {
    if (SameIgnoringCase(entry.name, name)) return &entry;
  }
  return nullptr;
}

const PortBackendEntry* BackendOfAdapterPort(std::string_view portName) {
  for (const PortBackendEntry& entry : kPortBackends) {
    const std::string_view prefix = entry.ports.adapterPrefix;
    if (!prefix.empty() && portName.starts_with(prefix)) return &entry;
  }
  return nullptr;
}
