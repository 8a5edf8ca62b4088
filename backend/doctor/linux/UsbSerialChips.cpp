#include "backend/doctor/linux/UsbSerialChips.h"

#include <array>

namespace {

// The chips of the adapters sold for serial programmers; brltty's udev rule claims several of
// them, because some braille displays carry the same chips.
constexpr std::array<UsbSerialChip, 9> kChips{{
    {.vendor = 0x1a86, .product = 0x7523, .chip = "CH340", .driver = "ch341"},
    {.vendor = 0x1a86, .product = 0x5523, .chip = "CH341", .driver = "ch341"},
    {.vendor = 0x10c4, .product = 0xea60, .chip = "CP210x", .driver = "cp210x"},
    {.vendor = 0x10c4, .product = 0xea70, .chip = "CP2105", .driver = "cp210x"},
    {.vendor = 0x10c4, .product = 0xea71, .chip = "CP2108", .driver = "cp210x"},
    {.vendor = 0x0403, .product = 0x6001, .chip = "FT232R", .driver = "ftdi_sio"},
    {.vendor = 0x0403, .product = 0x6010, .chip = "FT2232", .driver = "ftdi_sio"},
    {.vendor = 0x0403, .product = 0x6015, .chip = "FT231X", .driver = "ftdi_sio"},
    {.vendor = 0x067b, .product = 0x2303, .chip = "PL2303", .driver = "pl2303"},
}};

}  // namespace

const UsbSerialChip* FindUsbSerialChip(uint16_t vendor, uint16_t product) {
  for (const UsbSerialChip& chip : kChips) {
    if (chip.vendor == vendor && chip.product == product) return &chip;
  }
  return nullptr;
}
