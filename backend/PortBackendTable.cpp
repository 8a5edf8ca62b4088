#include "backend/PortBackendTable.h"

#include "backend/DirectBackend.h"
#include "backend/SimulatorBackend.h"
#include "image/NameMatch.h"
#include "port/PortHardware.h"
#if defined(TESVO_BACKEND_DEVICE)
#include "backend/linux/DeviceBackend.h"
#include "backend/linux/DeviceFileCheck.h"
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
