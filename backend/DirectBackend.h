#pragma once

#include <memory>

#include "backend/DirectPortIo.h"
#include "backend/PortBackend.h"
#include "backend/PortBackendError.h"
#include "port/SystemTimeSource.h"

struct PortBackendSettings;

// The row "direct": the x86 port instructions on the system's clock. The instructions need
// the port grant that PortAccess secures at its start; opening the backend asks for nothing.
class DirectBackend final : public PortBackend {
 public:
  explicit DirectBackend(PortAddresses addresses = {}) : io_(addresses) {}
  PortIo& Io() override { return io_; }
  TimeSource& Time() override { return time_; }

 private:
  SystemTimeSource time_;
  DirectPortIo io_;
};

// Null, with the reason, on a processor without port instructions.
std::unique_ptr<PortBackend> OpenDirectBackend(const PortBackendSettings& settings,
                                               PortBackendError& error);
