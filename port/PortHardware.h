#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The seven PC ports the programmer can hang on, as the backends see them: which kind of
// hardware sits at which I/O base, and how many registers it decodes there.
enum class PortHardware { kParallel, kSerial };

struct StandardPort {
  std::string_view name;
  uint16_t base;
  PortHardware hardware;
  int number;  // 1 for LPT1 and COM1
};

inline constexpr std::array<StandardPort, 7> kStandardPorts = {{
    {"LPT1", 0x378, PortHardware::kParallel, 1},
    {"LPT2", 0x3BC, PortHardware::kParallel, 2},
    {"LPT3", 0x278, PortHardware::kParallel, 3},
    {"COM1", 0x3F8, PortHardware::kSerial, 1},
    {"COM2", 0x2F8, PortHardware::kSerial, 2},
    {"COM3", 0x3E8, PortHardware::kSerial, 3},
    {"COM4", 0x2E8, PortHardware::kSerial, 4},
}};

// A parallel port decodes data, status and control; LPT2's block at 0x3BC must not grow past
// them, since the video adapter's registers begin at 0x3C0. A UART decodes eight registers.
constexpr uint16_t RegisterCount(PortHardware hardware) {
  return hardware == PortHardware::kParallel ? 3 : 8;
}

// The port with this exact name (case matters: "lpt1" is no port), or nullptr.
const StandardPort* FindStandardPort(std::string_view name);
// The port whose register block holds `address`, or nullptr.
const StandardPort* FindPortOfAddress(uint16_t address);
