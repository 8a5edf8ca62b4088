#include "sim/PortBackend.h"

#include <cerrno>
#include <cstring>

#include "port/DevicePortIo.h"
#include "port/DirectPortIo.h"
#include "port/LinuxIoctlLayer.h"
#include "port/SystemTimeSource.h"
#include "sim/TextTraceWriter.h"
#include "sim/VcdWriter.h"
#include "sim/chip/ChipFactory.h"

std::unique_ptr<PortBackend> PortBackend::FromIni(const IniFile& ini,
                                                  const PortBackendOverrides& overrides,
                                                  std::string* error) {
  const std::optional<PortBackendSettings> settings =
      ReadPortBackendSettings(ini, overrides, error);
  return settings ? Make(*settings, error) : nullptr;
}

std::unique_ptr<PortBackend> PortBackend::Make(const PortBackendSettings& settings,
                                               std::string* error) {
  std::unique_ptr<PortBackend> backend(new PortBackend());
  backend->kind_ = settings.backend;
  switch (settings.backend) {
    case PortBackendKind::kDirect:
      if (!DirectPortIo::kAvailable) {
        if (error != nullptr) *error = "direct port access needs an x86 processor";
        return nullptr;
      }
      backend->time_ = std::make_unique<SystemTimeSource>();
      backend->io_ = std::make_unique<DirectPortIo>();
      return backend;
    case PortBackendKind::kDevice:
      backend->time_ = std::make_unique<SystemTimeSource>();
      backend->ioctlLayer_ = std::make_unique<LinuxIoctlLayer>();
      backend->io_ = std::make_unique<DevicePortIo>(*backend->ioctlLayer_, settings.deviceFiles);
      return backend;
    case PortBackendKind::kSimulator:
      if (!backend->MakeSimulator(settings, error)) return nullptr;
      return backend;
  }
  return nullptr;
}

PortBackend::~PortBackend() = default;

bool PortBackend::MakeSimulator(const PortBackendSettings& settings, std::string* error) {
  std::unique_ptr<SimPortIo> port;
  if (settings.clock == SimClockKind::kVirtual) {
    auto clock = std::make_unique<VirtualClock>(settings.readStepNs);
    virtualClock_ = clock.get();
    port = std::make_unique<SimPortIo>(*clock, settings.accessNs);
    time_ = std::move(clock);
  } else {
    time_ = std::make_unique<SystemTimeSource>();
    port = std::make_unique<SimPortIo>(*time_);
  }

  const int64_t originNs = port->NowNs();
  if (!settings.faults.chipAbsent) {
    std::string why;
    chip_ = MakeSimChip(settings.simPart, settings.chip, &why);
    if (chip_ == nullptr) {
      if (error != nullptr) *error = "simulated chip \"" + settings.simPart + "\": " + why;
      return false;
    }
  }
  if (!port->AttachProgrammer(settings.simPort, chip_.get(), settings.faults)) {
    if (error != nullptr) *error = "no port " + settings.simPort + " for the simulated programmer";
    return false;
  }

  if (!settings.traceFile.empty()) {
    if (!OpenTrace(settings.traceFile, traceFile_, error)) return false;
    textTrace_ = std::make_unique<TextTraceWriter>(traceFile_, originNs);
    port->AddTraceSink(textTrace_.get());
  }
  if (!settings.vcdFile.empty()) {
    if (!OpenTrace(settings.vcdFile, vcdFile_, error)) return false;
    vcdTrace_ = std::make_unique<VcdWriter>(vcdFile_, originNs);
    port->AddTraceSink(vcdTrace_.get());
  }
  simulator_ = port.get();
  io_ = std::move(port);
  return true;
}

bool PortBackend::OpenTrace(const std::filesystem::path& path, std::ofstream& file,
                            std::string* error) {
  file.open(path, std::ios::binary | std::ios::trunc);
  if (file) return true;
  if (error != nullptr)
    *error = "cannot create trace file " + path.string() + ": " + std::strerror(errno);
  return false;
}
