#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include "backend/PortBackend.h"
#include "backend/PortBackendError.h"
#include "port/VirtualClock.h"
#include "sim/SimChip.h"
#include "sim/SimPortIo.h"
#include "sim/SimulatorSettings.h"
#include "sim/TraceSink.h"

class BackendOwnSettings;
class SettingReader;
struct DoctorMachine;
struct DoctorReport;
struct DoctorRequest;
struct PortBackendSettings;

// The row "simulator": the simulated programmer with its chip (none for an empty socket) on
// the virtual or the real clock, and the trace files it writes.
class SimulatorBackend final : public PortBackend {
 public:
  // Null, with the reason, when the chip cannot be made (part unknown, memory file
  // unusable), the port is not one of the seven or a trace file cannot be created.
  static std::unique_ptr<SimulatorBackend> Make(const SimulatorSettings& settings,
                                                PortBackendError& error);

  PortIo& Io() override { return *port_; }
  TimeSource& Time() override { return *time_; }
  bool Simulated() const override { return true; }
  SimPortIo& Port() { return *port_; }
  // Null for an empty socket.
  SimChip* Chip() { return chip_.get(); }
  // Null on the real clock.
  VirtualClock* Clock() { return virtualClock_; }

 private:
  SimulatorBackend() = default;
  void MakePort(const SimulatorSettings& settings);
  bool MakeChip(const SimulatorSettings& settings, PortBackendError& error);
  bool OpenTraces(const SimulatorSettings& settings, PortBackendError& error);

  std::unique_ptr<TimeSource> time_;
  VirtualClock* virtualClock_ = nullptr;
  int64_t originNs_ = 0;  // the traces count from the moment the port was made
  std::unique_ptr<SimChip> chip_;
  std::ofstream traceFile_;
  std::ofstream vcdFile_;
  std::unique_ptr<TraceSink> textTrace_;
  std::unique_ptr<TraceSink> vcdTrace_;
  // Last, so that it goes first: the port refers to the chip and the traces.
  std::unique_ptr<SimPortIo> port_;
};

std::unique_ptr<PortBackend> OpenSimulatorBackend(const PortBackendSettings& settings,
                                                  PortBackendError& error);

// The simulator's settings (SimulatorSettings) with the command line's overrides applied.
void ReadSimulatorBackendSettings(SettingReader& read, std::string_view chosen,
                                  const SimulatorOverrides& overrides, BackendOwnSettings& own);

// The doctor's finding for the simulator: no hardware is used.
void CheckSimulatorBackend(const DoctorRequest& request, DoctorMachine& machine,
                           DoctorReport& report);
