#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "port/PortAddresses.h"
#include "port/PortHardware.h"

// The seven ports a programmer can hang on, plus the row that marks that none is selected.
// The row order decides the kind: rows 0 to 2 are parallel, rows 3 to 6 serial. An adapter
// the backend drives by its own name ("ftdi:0") is a row of its own (PortAccess holds it).
struct PortEntry {
  uint16_t base = 0;
  std::string_view name;  // also the device name opened to claim the port
  bool adapter = false;
};

// The seven ports in the hardware's order, then the row "失敗" (base 0).
constexpr std::array<PortEntry, 8> MakePortTable() {
  std::array<PortEntry, 8> table{};
  for (size_t row = 0; row < kStandardPorts.size(); ++row) {
    table[row] = {kStandardPorts[row].base, kStandardPorts[row].name};
  }
  table[kStandardPorts.size()] = {0, "失敗"};
  return table;
}
inline constexpr std::array<PortEntry, 8> kPortTable = MakePortTable();

// The same with each port at the base `addresses` gives it.
inline std::array<PortEntry, 8> PortTableAt(const PortAddresses& addresses) {
  std::array<PortEntry, 8> table = kPortTable;
  for (size_t row = 0; row < kStandardPorts.size(); ++row)
    table[row].base = addresses.BaseOf(kStandardPorts[row]);
  return table;
}

inline constexpr int kFirstSerialRow = 3;
inline constexpr int kStartRow = 3;   // COM1, current before any selection
inline constexpr int kNoPortRow = 7;  // base 0: no port selected
inline constexpr int kSelectableRows = 7;
inline constexpr int kAdapterRow = 8;
// Where an adapter's frames address the parallel registers it stands in for: the adapter
// decodes them itself, so the base is only the mark that a port is selected (not 0).
inline constexpr uint16_t kAdapterBase = 0x100;

constexpr PortKind KindOfRow(int row) {
  return row < kFirstSerialRow ? kParallelPort : kSerialPort;
}

// Register offsets from a port's base and the bits the programmer lines sit on.
namespace port_regs {
// Parallel port.
inline constexpr uint16_t kParallelData = 0;    // output: frame and rest patterns
inline constexpr uint16_t kParallelStatus = 1;  // input: bit 7 low means data 1
inline constexpr uint8_t kParallelDataInBit = 0x80;
inline constexpr uint8_t kParallelRest = 0x34;
inline constexpr uint8_t kParallelEntry = 0x24;  // also the shutdown pattern
// Powered and held in reset with PGD driven low, so that both lines are low before MCLR rises.
inline constexpr uint8_t kParallelEntryDataLow = 0x20;
// The VPP-first entry: unpowered and held with PGC and PGD low, then VPP on MCLR while the
// supply is still cut.
inline constexpr uint8_t kParallelVppFirstLinesLow = 0x30;
inline constexpr uint8_t kParallelVppWithoutVdd = 0x18;
// An adapter at rest and on every way out: all five signals off (no VPP, no VDD, PGC and
// PGD out low), so that no pin feeds a chip whose supply is cut.
inline constexpr uint8_t kAdapterRest = 0x30;
// Serial port.
inline constexpr uint16_t kSerialLineControl = 3;  // bit 6 (break) switches the programming voltage
inline constexpr uint16_t kSerialModemControl = 4;  // output: DTR data, RTS clock, OUT2
inline constexpr uint16_t kSerialModemStatus = 6;   // input: CTS is the data bit
inline constexpr uint8_t kSerialBreakBit = 0x40;
inline constexpr uint8_t kSerialDataInBit = 0x10;
// Both kinds: the output register's frame patterns.
inline constexpr uint8_t kFrameIdle = 0x08;
inline constexpr uint8_t kClockHigh = 0x02;
inline constexpr uint8_t kDataHigh = 0x01;
inline constexpr uint8_t kParallelRelease = 0x04;
inline constexpr uint8_t kSerialRelease = 0x01;
}  // namespace port_regs
