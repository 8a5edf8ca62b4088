#include "icsp/DeviceDetection.h"

std::optional<int32_t> MatchDeviceId(const DeviceList& devices, uint16_t devid) {
  for (size_t i = 0; i < devices.size(); ++i) {
    if (devices[i].devid != 0 && devices[i].devid == devid) return static_cast<int32_t>(i);
  }
  return std::nullopt;
}

Detection DetectDevice(CProgrammer& programmer, const DeviceList& devices, int attempts) {
  Detection detection;
  while (detection.attempts < attempts) {
    ++detection.attempts;
    detection.devid = programmer.ReadDeviceId();
    detection.index = MatchDeviceId(devices, detection.devid);
    if (detection.index) break;
  }
  return detection;
}
