#include "backend/BackendOwnSettings.h"
#include "backend/PortBackendSettings.h"
#include "backend/ftdi/FtdiBackend.h"
#include "backend/ftdi/FtdiRow.h"
#include "backend/ftdi/LibFtdiDevice.h"
#include "port/SystemTimeSource.h"

std::unique_ptr<PortBackend> OpenFtdiBackend(const PortBackendSettings& settings,
                                             PortBackendError&) {
  return std::make_unique<FtdiBackend>(std::make_unique<LibFtdiDevice>(),
                                       std::make_unique<SystemTimeSource>(),
                                       settings.own.Get<FtdiSettings>());
}
