#pragma once

#include <optional>
#include <string>

#include "backend/DeviceFiles.h"
#include "backend/PortBackendError.h"
#include "sim/SimulatorSettings.h"

class IniFile;

// The port backend a run uses, as read from tesvo.ini.
//
// Section "setting":
//   portBackend   the name of a row of the backend table: direct | device | simulator
//                 (default simulator)
// Section "ports": LPT1..COM4 = device file of the device backend (DeviceFiles).
// The simulator's own settings: SimulatorSettings.
struct PortBackendSettings {
  std::string backend = "simulator";
  DeviceFiles deviceFiles;
  SimulatorSettings simulator;
};

// The settings of `ini`, with the command line's overrides applied (any of them puts the
// simulator in place of the configured backend); nullopt with `error` set (failure
// kSettings) for the first value that is not understood.
std::optional<PortBackendSettings> ReadPortBackendSettings(const IniFile& ini,
                                                           const SimulatorOverrides& overrides,
                                                           PortBackendError* error);
