#include "backend/PortBackendTable.h"

#include <algorithm>
#include <cctype>

#include "backend/DirectBackend.h"
#include "backend/SimulatorBackend.h"
#if defined(TESVO_BACKEND_DEVICE)
#include "backend/linux/DeviceBackend.h"
#endif

namespace {

constexpr PortBackendEntry kPortBackends[] = {
    {.name = "direct", .open = OpenDirectBackend},
#if defined(TESVO_BACKEND_DEVICE)
    {.name = "device", .open = OpenDeviceBackend},
#endif
    {.name = kSimulatorBackendName, .open = OpenSimulatorBackend},
};

bool SameWithoutCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::span<const PortBackendEntry> PortBackendTable() {
  return kPortBackends;
}

const PortBackendEntry* FindPortBackend(std::string_view name) {
  for (const PortBackendEntry& entry : kPortBackends) {
    if (SameWithoutCase(entry.name, name)) return &entry;
  }
  return nullptr;
}
