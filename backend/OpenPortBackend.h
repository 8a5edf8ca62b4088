#pragma once

#include <memory>

#include "backend/PortBackend.h"
#include "backend/PortBackendError.h"
#include "backend/PortBackendSettings.h"

class IniFile;

// What a run asks for over the settings file.
struct PortBackendOverrides {
  SimulatorOverrides simulator = {};
  // The window's start-up: a settings file without device rows names no chip for the
  // simulator either, so an empty socket stands in and the window reports the settings file.
  bool emptySocketWithoutDevices = false;
};

// The backend tesvo.ini and `overrides` name, or null with `error` set (when given): failure
// kSettings for a value that is not understood, kOpen for a backend that cannot be had.
std::unique_ptr<PortBackend> OpenPortBackend(const IniFile& ini,
                                             const PortBackendOverrides& overrides,
                                             PortBackendError* error);

// The backend `settings` names, or null with `error` set (when given).
std::unique_ptr<PortBackend> OpenPortBackend(const PortBackendSettings& settings,
                                             PortBackendError* error);
