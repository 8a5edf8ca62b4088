#pragma once

#include <cstdint>
#include <string_view>

// A USB serial bridge chip as the USB bus names it, and the kernel module that makes a serial
// port of it.
struct UsbSerialChip {
  uint16_t vendor = 0;
  uint16_t product = 0;
  std::string_view chip;    // e.g. "CH340"
  std::string_view driver;  // the Linux module, e.g. "ch341"
};

// The bridge chip of the USB device `vendor`:`product`, or nullptr for any other device.
const UsbSerialChip* FindUsbSerialChip(uint16_t vendor, uint16_t product);
