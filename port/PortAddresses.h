#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "port/PortHardware.h"

// Where the registers of each of the seven ports begin: the PC's standard base unless the
// settings give another one, as for a PCI or PCIe card whose registers sit wherever the
// firmware put them (e.g. LPT1 at 0xE010). Each port keeps its kind and its register count.
class PortAddresses {
 public:
  PortAddresses();

  // Moves `portName` to `base`; false, changing nothing, for a name that is no port, a base
  // of 0 (the mark of no port) or a block that runs past 0xFFFF.
  bool Move(std::string_view portName, uint16_t base);
  // Another port whose register block shares a register with that of `port`, or nullptr.
  const StandardPort* OverlapOf(const StandardPort& port) const;

  uint16_t BaseOf(const StandardPort& port) const;
  // Nullopt for a name that is no port.
  std::optional<uint16_t> BaseOf(std::string_view portName) const;
  // The port whose register block holds `address`, or nullptr.
  const StandardPort* PortOfAddress(uint16_t address) const;
  bool Standard() const;

  bool operator==(const PortAddresses&) const = default;

 private:
  static size_t IndexOf(const StandardPort& port);

  std::array<uint16_t, kStandardPorts.size()> bases_{};
};

// "0x" followed by one to four hex digits, as a base address; nullopt for anything else.
std::optional<uint16_t> ParsePortAddress(std::string_view text);
