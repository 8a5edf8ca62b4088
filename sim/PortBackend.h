#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "port/IoctlLayer.h"
#include "port/PortIo.h"
#include "port/TimeSource.h"
#include "port/VirtualClock.h"
#include "sim/PortBackendSettings.h"
#include "sim/SimChip.h"
#include "sim/SimPortIo.h"
#include "sim/TraceSink.h"

class IniFile;

// The port I/O and the counter a run works with, and for the simulator the chip in the
// socket and the trace files, all owned together so that they go away in the right order.
class PortBackend {
 public:
  // The backend of `settings`, or null with `error` set (the simulator's part unknown, its
  // memory file unusable, a trace file that cannot be created, no port instructions on this
  // processor).
  static std::unique_ptr<PortBackend> Make(const PortBackendSettings& settings, std::string* error);
  // The same from the settings file.
  static std::unique_ptr<PortBackend> FromIni(const IniFile& ini,
                                              const PortBackendOverrides& overrides,
                                              std::string* error);

  ~PortBackend();
  PortBackend(const PortBackend&) = delete;
  PortBackend& operator=(const PortBackend&) = delete;

  PortBackendKind Kind() const { return kind_; }
  PortIo& Io() { return *io_; }
  TimeSource& Time() { return *time_; }
  // The simulated port, its chip (null for an empty socket) and its virtual clock (null on
  // the real clock); all null for the other backends.
  SimPortIo* Simulator() { return simulator_; }
  SimChip* Chip() { return chip_.get(); }
  VirtualClock* Clock() { return virtualClock_; }

 private:
  PortBackend() = default;
  bool MakeSimulator(const PortBackendSettings& settings, std::string* error);
  bool OpenTrace(const std::filesystem::path& path, std::ofstream& file, std::string* error);

  PortBackendKind kind_ = PortBackendKind::kSimulator;
  std::unique_ptr<TimeSource> time_;
  VirtualClock* virtualClock_ = nullptr;
  std::unique_ptr<IoctlLayer> ioctlLayer_;
  std::unique_ptr<SimChip> chip_;
  std::ofstream traceFile_;
  std::ofstream vcdFile_;
  std::unique_ptr<TraceSink> textTrace_;
  std::unique_ptr<TraceSink> vcdTrace_;
  // Last, so that it goes first: the port refers to the chip and the traces.
  std::unique_ptr<PortIo> io_;
  SimPortIo* simulator_ = nullptr;
};
