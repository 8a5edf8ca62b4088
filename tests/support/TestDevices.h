#pragma once

#include <string>

#include "image/DeviceInfo.h"
#include "image/MemoryImage.h"

// Device rows as tesvo.ini gives them, with the usual HEX addresses of the 14-bit parts.
inline DeviceInfo MakeDevice(std::string name, int progSize, int dataSize, int devType) {
  DeviceInfo device;
  device.devName = std::move(name);
  device.progSize = progSize;
  device.dataSize = dataSize;
  device.userIdBase = 0x2000;
  device.configBase = 0x2007;
  device.dataBase = 0x2100;
  device.devType = devType;
  return device;
}

inline DeviceInfo Pic16F84A() {
  return MakeDevice("PIC16F84A", 1024, 64, 0);
}
inline DeviceInfo Pic16F628A() {
  return MakeDevice("PIC16F628A", 2048, 128, 1);
}
inline DeviceInfo Pic16F877A() {
  return MakeDevice("PIC16F877A", 8192, 256, 6);
}
inline DeviceInfo Pic16F88() {
  return MakeDevice("PIC16F88", 4096, 256, 5);
}

// A blank image whose only device, and current one, is `device`.
inline MemoryImage ImageFor(const DeviceInfo& device) {
  MemoryImage image;
  image.AddDevice(device);
  image.SetCurrentDevice(0);
  return image;
}
