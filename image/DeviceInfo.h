#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/WaitTime.h"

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
  WaitTime waitTERA = 0;
  WaitTime waitTPROG = 0;
  WaitTime waittDPROG = 0;
  // The waits of the cycles whose figure differs from the wait above that times them in the
  // rest of the family; 0 where the row gives none, and that wait times them too.
  WaitTime waitConfig = 0;       // the user IDs and configuration words
  WaitTime waitDataProgram = 0;  // a data byte programmed without its erase (after the erase)

  bool operator==(const DeviceInfo&) const = default;
};

using DeviceList = std::vector<DeviceInfo>;
