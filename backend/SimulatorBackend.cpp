#include "backend/SimulatorBackend.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "backend/BackendTexts.h"
#include "backend/PortBackendSettings.h"
#include "backend/doctor/DoctorReport.h"
#include "file/Utf8Path.h"
#include "port/SystemTimeSource.h"
#include "sim/TextTraceWriter.h"
#include "sim/VcdWriter.h"
#include "sim/chip/ChipFactory.h"
#include "sim/chip/PartTable.h"

namespace {

PortBackendError Failure(std::string text, std::string window) {
  return {
      .failure = PortBackendFailure::kOpen, .text = std::move(text), .window = std::move(window)};
}

// The window's words for a chip that could not be made: which part, and where to look.
std::string WindowChipFailure(const std::string& part) {
  if (part.empty()) return std::string(BackendText().noSimChip);
  if (FindPart(part) == nullptr) return Fill(BackendText().unknownSimChip, {part});
  return Fill(BackendText().simChipFailed, {part});
}

bool OpenTrace(const std::filesystem::path& path, std::ofstream& file, PortBackendError& error) {
  file.open(path, std::ios::binary | std::ios::trunc);
  if (file) return true;
  error = Failure("cannot create trace file " + Utf8OfPath(path) + ": " + std::strerror(errno),
                  Fill(BackendText().traceFailed, {Utf8OfPath(path)}));
  return false;
}

}  // namespace

std::unique_ptr<SimulatorBackend> SimulatorBackend::Make(const SimulatorSettings& settings,
                                                         PortBackendError& error) {
  std::unique_ptr<SimulatorBackend> backend(new SimulatorBackend());
  backend->MakePort(settings);
  if (!backend->MakeChip(settings, error)) return nullptr;
  if (!backend->port_->AttachProgrammer(settings.simPort, backend->chip_.get(), settings.faults)) {
    error = Failure("no port " + settings.simPort + " for the simulated programmer",
                    Fill(BackendText().simPortFailed, {settings.simPort}));
    return nullptr;
  }
  if (!backend->OpenTraces(settings, error)) return nullptr;
  return backend;
}

void SimulatorBackend::MakePort(const SimulatorSettings& settings) {
  if (settings.clock == SimClockKind::kVirtual) {
    auto clock = std::make_unique<VirtualClock>(settings.readStepNs);
    virtualClock_ = clock.get();
    port_ = std::make_unique<SimPortIo>(*clock, settings.accessNs);
    time_ = std::move(clock);
  } else {
    time_ = std::make_unique<SystemTimeSource>();
    port_ = std::make_unique<SimPortIo>(*time_);
  }
  originNs_ = port_->NowNs();
}

bool SimulatorBackend::MakeChip(const SimulatorSettings& settings, PortBackendError& error) {
  if (settings.faults.chipAbsent) return true;
  std::string why;
  chip_ = MakeSimChip(settings.simPart, settings.chip, &why);
  if (chip_ != nullptr) return true;
  error = Failure("simulated chip \"" + settings.simPart + "\": " + why,
                  WindowChipFailure(settings.simPart));
  return false;
}

bool SimulatorBackend::OpenTraces(const SimulatorSettings& settings, PortBackendError& error) {
  if (!settings.traceFile.empty()) {
    if (!OpenTrace(settings.traceFile, traceFile_, error)) return false;
    textTrace_ = std::make_unique<TextTraceWriter>(traceFile_, originNs_);
    port_->AddTraceSink(textTrace_.get());
  }
  if (!settings.vcdFile.empty()) {
    if (!OpenTrace(settings.vcdFile, vcdFile_, error)) return false;
    vcdTrace_ = std::make_unique<VcdWriter>(vcdFile_, originNs_);
    port_->AddTraceSink(vcdTrace_.get());
  }
  return true;
}

std::unique_ptr<PortBackend> OpenSimulatorBackend(const PortBackendSettings& settings,
                                                  PortBackendError& error) {
  std::unique_ptr<SimulatorBackend> backend =
      SimulatorBackend::Make(settings.own.Get<SimulatorSettings>(), error);
  if (backend != nullptr) backend->Port().SetAddresses(settings.portAddresses);
  return backend;
}

void ReadSimulatorBackendSettings(SettingReader& read, std::string_view,
                                  const SimulatorOverrides& overrides, BackendOwnSettings& own) {
  SimulatorSettings& settings = own.Edit<SimulatorSettings>();
  settings = ReadSimulatorSettings(read);
  ApplySimulatorOverrides(overrides, settings);
}

void CheckSimulatorBackend(const DoctorRequest&, DoctorMachine&, DoctorReport& report) {
  report.Add(FindingLevel::kOk,
             "portBackend=simulator: a simulated programmer and chip, no hardware is used");
}
