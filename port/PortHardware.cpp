#include "port/PortHardware.h"

const StandardPort* FindStandardPort(std::string_view name) {
  for (const StandardPort& port : kStandardPorts) {
    if (port.name == name) return &port;
  }
  return nullptr;
}

const StandardPort* FindPortOfAddress(uint16_t address) {
  for (const StandardPort& port : kStandardPorts) {
    if (address >= port.base && address < port.base + RegisterCount(port.kind)) return &port;
  }
  return nullptr;
}
