#include "backend/PortBackendTable.h"

#include <algorithm>
#include <cctype>

#include "backend/DirectBackend.h"
#include "backend/SimulatorBackend.h"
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

bool SameWithoutCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

bool IsStandardPortName(std::string_view name) {
  return FindStandardPort(name) != nullptr;
}

std::span<const PortBackendEntry> PortBackendTable() {
  return kPortBackends;
}

const PortBackendEntry* FindPortBackend(std::string_view name) {
  for (const PortBackendEntry& entry : kPortBackends) {
    if (SameWithoutCase(entry.name, name)) return &entry;
  }
  return nullptr;
}
