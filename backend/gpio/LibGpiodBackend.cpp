#include "backend/BackendOwnSettings.h"
#include "backend/PortBackendSettings.h"
#include "backend/gpio/GpioBackend.h"
#include "backend/gpio/GpioRow.h"
#include "backend/gpio/LibGpiodChip.h"
#include "port/SystemTimeSource.h"

std::unique_ptr<PortBackend> OpenGpioBackend(const PortBackendSettings& settings,
                                             PortBackendError&) {
  return std::make_unique<GpioBackend>(std::make_unique<LibGpiodChip>(),
                                       std::make_unique<SystemTimeSource>(),
                                       settings.own.Get<GpioSettings>());
}
