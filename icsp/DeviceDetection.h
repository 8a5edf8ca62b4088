#pragma once

#include <cstdint>
#include <optional>

#include "icsp/CProgrammer.h"
#include "image/DeviceInfo.h"

inline constexpr int kDetectionAttempts = 50;

// The device ID as read with the data line left to its pull-up or pulled down: nobody drove
// it, so no chip is in the socket or none answered.
inline constexpr uint16_t kUndrivenHighId = 0x3FFF >> 5;
constexpr bool NobodyAnswered(uint16_t devid) {
  return devid == 0 || devid == kUndrivenHighId;
}

// The first row whose devid is not 0 and equals `devid`.
std::optional<int32_t> MatchDeviceId(const DeviceList& devices, uint16_t devid);

struct Detection {
  std::optional<int32_t> index;  // the matching row, if an attempt found one
  uint16_t devid = 0;            // what the last attempt read
  int attempts = 0;
  double seconds = 0;  // on the programmer's clock, where the caller measured it

  // No attempt matched because no chip drove the data line at all.
  bool Unanswered() const { return !index && NobodyAnswered(devid); }
};

// Reads the device ID up to `attempts` times in a row, stopping at the first read that
// matches a row: a disturbed read is simply tried again.
Detection DetectDevice(CProgrammer& programmer, const DeviceList& devices,
                       int attempts = kDetectionAttempts);
