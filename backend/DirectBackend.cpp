#include "backend/DirectBackend.h"

#include "backend/BackendTexts.h"
#include "backend/PortBackendSettings.h"

std::unique_ptr<PortBackend> OpenDirectBackend(const PortBackendSettings& settings,
                                               PortBackendError& error) {
  if (!DirectPortIo::kAvailable) {
    error = {.failure = PortBackendFailure::kOpen,
             .text = "direct port access needs an x86 processor",
             .window = std::string(BackendText().needsX86)};
    return nullptr;
  }
  return std::make_unique<DirectBackend>(settings.portAddresses);
}
