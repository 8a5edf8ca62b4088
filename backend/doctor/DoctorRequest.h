#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "backend/DeviceFiles.h"
#include "image/DeviceInfo.h"
#include "port/PortAddresses.h"

// What the port doctor examines: the backend and port tesvo.ini (or the command line) selects,
// the device files it maps, and the device row a full write is estimated for.
struct DoctorRequest {
  std::string backend = {};  // the name of a row of the backend table
  std::string port = {};     // a port name the backend answers to, e.g. LPT1-LPT3 or COM1-COM4
  DeviceFiles deviceFiles = {};
  PortAddresses portAddresses = {};  // where tesvo.ini has each port's registers
  std::optional<DeviceInfo> device = {};
  std::filesystem::path program = {};  // the window's program, which a capability would go on
};
