#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The seven PC ports the programmer can hang on, as the backends see them: which kind of
// hardware sits at which I/O base, and how many registers it decodes there.
enum PortKind : int32_t { kParallelPort = 0, kSerialPort = 1 };

struct StandardPort {
  std::string_view name;
  uint16_t base;
  PortKind kind;
  int number;  // 1 for LPT1 and COM1
};

inline constexpr std::array<StandardPort, 7> kStandardPorts = {{
    {"LPT1", 0x378, kParallelPort, 1},
    {"LPT2", 0x3BC, kParallelPort, 2},
    {"LPT3", 0x278, kParallelPort, 3},
    {"COM1", 0x3F8, kSerialPort, 1},
    {"COM2", 0x2F8, kSerialPort, 2},
    {"COM3", 0x3E8, kSerialPort, 3},
    {"COM4", 0x2E8, kSerialPort, 4},
}};

// A parallel port decodes data, status and control; LPT2's block at 0x3BC must not grow past
// them, since the video adapter's registers begin at 0x3C0. A UART decodes eight registers.
constexpr uint16_t RegisterCount(PortKind kind) {
  return kind == kParallelPort ? 3 : 8;
}

// The port with this exact name (case matters: "lpt1" is no port), or nullptr.
const StandardPort* FindStandardPort(std::string_view name);
// The port whose register block holds `address`, or nullptr.
const StandardPort* FindPortOfAddress(uint16_t address);
