#include "port/PortAddresses.h"

#include <charconv>

PortAddresses::PortAddresses() {
  for (const StandardPort& port : kStandardPorts) bases_[IndexOf(port)] = port.base;
}

size_t PortAddresses::IndexOf(const StandardPort& port) {
  return static_cast<size_t>(&port - kStandardPorts.data());
}

bool PortAddresses::Move(std::string_view portName, uint16_t base) {
  const StandardPort* moved = FindStandardPort(portName);
  if (moved == nullptr || base == 0) return false;
  if (unsigned{base} + RegisterCount(moved->kind) > 0x10000U) return false;
  bases_[IndexOf(*moved)] = base;
  return true;
}

const StandardPort* PortAddresses::OverlapOf(const StandardPort& port) const {
  const unsigned base = BaseOf(port);
  const unsigned end = base + RegisterCount(port.kind);
  for (const StandardPort& other : kStandardPorts) {
    const unsigned otherBase = BaseOf(other);
    if (&other != &port && base < otherBase + RegisterCount(other.kind) && otherBase < end)
      return &other;
  }
  return nullptr;
}

uint16_t PortAddresses::BaseOf(const StandardPort& port) const {
  return bases_[IndexOf(port)];
}

std::optional<uint16_t> PortAddresses::BaseOf(std::string_view portName) const {
  const StandardPort* port = FindStandardPort(portName);
  if (port == nullptr) return std::nullopt;
  return BaseOf(*port);
}

const StandardPort* PortAddresses::PortOfAddress(uint16_t address) const {
  for (const StandardPort& port : kStandardPorts) {
    const unsigned base = BaseOf(port);
    if (address >= base && address < base + RegisterCount(port.kind)) return &port;
  }
  return nullptr;
}

bool PortAddresses::Standard() const {
  return *this == PortAddresses();
}

std::optional<uint16_t> ParsePortAddress(std::string_view text) {
  if (text.size() < 3 || text.size() > 6 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
    return std::nullopt;
  uint16_t value = 0;
  const char* first = text.data() + 2;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(first, last, value, 16);
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}
