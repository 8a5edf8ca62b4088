#include "sim/MemoryTrace.h"

std::vector<uint8_t> MemoryTrace::WritesTo(uint16_t address) const {
  std::vector<uint8_t> values;
  for (const RegisterAccess& access : accesses_) {
    if (access.write && access.address == address) values.push_back(access.value);
  }
  return values;
}

std::vector<RegisterAccess> MemoryTrace::AccessesTo(uint16_t address) const {
  std::vector<RegisterAccess> found;
  for (const RegisterAccess& access : accesses_) {
    if (access.address == address) found.push_back(access);
  }
  return found;
}

void MemoryTrace::Clear() {
  accesses_.clear();
  lines_.clear();
}
