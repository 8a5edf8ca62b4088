#include "backend/DirectBackend.h"

#include "backend/PortBackendSettings.h"

std::unique_ptr<PortBackend> OpenDirectBackend(const PortBackendSettings& settings,
                                               PortBackendError& error) {
  if (!DirectPortIo::kAvailable) {
    error = {.failure = PortBackendFailure::kOpen,
             .text = "direct port access needs an x86 processor",
             .japanese = "直接ポートアクセス(portBackend=direct)にはx86プロセッサが必要です"};
    return nullptr;
  }
  return std::make_unique<DirectBackend>(settings.portAddresses);
}
