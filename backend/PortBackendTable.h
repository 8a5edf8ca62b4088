#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "backend/BackendOwnSettings.h"
#include "backend/PortBackend.h"
#include "backend/PortBackendError.h"
#include "backend/doctor/BackendDoctor.h"

class SettingReader;
struct PortBackendSettings;
struct SimulatorOverrides;

// The port names a backend answers to (`port` of tesvo.ini, the port a command line selects)
// and the words a message lists them with. A backend that drives adapters by their own names
// has their prefix: such a name is this backend's alone, and selecting it brings the backend
// (BackendOfAdapterPort).
struct PortNames {
  bool (*answers)(std::string_view name);
  std::string_view listed;              // e.g. "LPT1-LPT3 and COM1-COM4"
  std::string_view adapterPrefix = {};  // e.g. "ftdi:"; empty for the PC's ports alone
};

// The seven PC ports (port/PortHardware.h), named exactly.
bool IsStandardPortName(std::string_view name);
inline constexpr PortNames kStandardPortNames = {.answers = IsStandardPortName,
                                                 .listed = "LPT1-LPT3 and COM1-COM4"};

// One way of reaching the port, as `portBackend` names it, with everything that is its own:
// the port names it answers to, how it opens, what it reads from tesvo.ini and what the port
// doctor checks for it.
struct PortBackendEntry {
  std::string_view name;
  PortNames ports;
  // Makes the backend from the run's settings, or returns null with `error` set (failure
  // kOpen).
  std::unique_ptr<PortBackend> (*open)(const PortBackendSettings& settings,
                                       PortBackendError& error);
  // Reads the backend's own settings into `own`, leaving a value it cannot use to `read`.
  // Every row's reader runs whichever backend is chosen (`chosen`), so that a mistake shows
  // at once. Null for a backend with no settings of its own.
  void (*readSettings)(SettingReader& read, std::string_view chosen,
                       const SimulatorOverrides& overrides, BackendOwnSettings& own) = nullptr;
  BackendDoctor doctor = {};
};

// The backend a settings file without `portBackend`, and every command-line override, picks.
inline constexpr std::string_view kSimulatorBackendName = "simulator";

// The backends this build has, in the order the settings file's documentation lists them.
std::span<const PortBackendEntry> PortBackendTable();

// The row called `name` (compared without case), or nullptr.
const PortBackendEntry* FindPortBackend(std::string_view name);

// The row whose adapters' prefix begins `portName` ("ftdi:0": the row "ftdi"), or nullptr for
// a PC port's name and for an adapter of a backend this build does not have.
const PortBackendEntry* BackendOfAdapterPort(std::string_view portName);
