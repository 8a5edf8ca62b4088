#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One part of the device database: a row of tesvo.ini. A plain value.
struct DeviceInfo {
  std::string devName;
  int32_t devid = 0;  // device-ID word >> 5; 0: auto-detection never picks this row
  int32_t progSize = 0;
  int32_t dataSize = 0;
  int32_t userIdBase = 0;
  int32_t configBase = 0;
  int32_t dataBase = 0;
  int32_t devType = 0;
  int32_t waitTERA = 0;
  int32_t waitTPROG = 0;
  int32_t waittDPROG = 0;

  bool operator==(const DeviceInfo&) const = default;
};

using DeviceList = std::vector<DeviceInfo>;
