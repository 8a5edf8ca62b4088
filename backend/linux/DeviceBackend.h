#pragma once

#include <memory>
#include <string>

#include "backend/DeviceFiles.h"
#include "backend/PortBackend.h"
#include "backend/PortBackendError.h"
#include "backend/linux/DevicePortIo.h"
#include "backend/linux/LinuxDoctorSystem.h"
#include "backend/linux/LinuxIoctlLayer.h"
#include "port/SystemTimeSource.h"

struct PortBackendSettings;

// The row "device": the Linux device files of the section "ports" on the system's clock.
// Opening the backend opens no file; claiming a port does, never a system console's.
class DeviceBackend final : public PortBackend {
 public:
  explicit DeviceBackend(DeviceFiles files) : io_(layer_, system_, std::move(files)) {}

  PortIo& Io() override { return io_; }
  TimeSource& Time() override { return time_; }
  std::string ClaimFailure() const override { return io_.LastError(); }

 private:
  SystemTimeSource time_;
  LinuxIoctlLayer layer_;
  LinuxDoctorSystem system_;
  DevicePortIo io_;  // after the layer it calls, so that it goes first
};

std::unique_ptr<PortBackend> OpenDeviceBackend(const PortBackendSettings& settings,
                                               PortBackendError& error);
