#pragma once

#include <optional>
#include <string>

#include "backend/BackendOwnSettings.h"
#include "backend/DeviceFiles.h"
#include "backend/PortBackendError.h"
#include "backend/PortBackendTable.h"
#include "port/PortAddresses.h"
#include "sim/SimulatorSettings.h"

class IniFile;

// The port backend a run uses, as read from tesvo.ini.
//
// Section "setting":
//   portBackend   the name of a row of the backend table (PortBackendTable.h; default
//                 simulator); a port that is an adapter's own name (port=ftdi:0, or the
//                 port the command line selects) brings the row that drives it instead
// Section "ports": LPT1..COM4 = the base address of the port's registers, "0x…" (e.g.
// LPT1=0xE010 for a PCIe card; PortAddressSettings.h), or the device file the port name
// stands for (DeviceFiles).
// Each backend's own settings: read by its row, kept in `own` (the simulator's:
// SimulatorSettings).
struct PortBackendSettings {
  std::string backend = std::string(kSimulatorBackendName);
  PortAddresses portAddresses;
  DeviceFiles deviceFiles;
  BackendOwnSettings own;
};

// The settings of `ini`, with the command line's overrides applied (any of them puts the
// simulator in place of the configured backend; `backend`, where not empty, is the row the
// command line names, which it has checked against the port); nullopt with `error` set
// (failure kSettings) for the first value that is not understood, in any backend's settings.
std::optional<PortBackendSettings> ReadPortBackendSettings(const IniFile& ini,
                                                           const SimulatorOverrides& overrides,
                                                           PortBackendError* error,
                                                           std::string_view backend = {});
