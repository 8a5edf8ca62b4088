#include "backend/linux/DeviceBackend.h"

#include "backend/PortBackendSettings.h"

std::unique_ptr<PortBackend> OpenDeviceBackend(const PortBackendSettings& settings,
                                               PortBackendError&) {
  return std::make_unique<DeviceBackend>(settings.deviceFiles);
}
