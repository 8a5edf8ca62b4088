// Memory files are read back from disk, where anything may have happened to them: whatever
// the text, reading must either fill the memory with values that fit their cells or leave it
// untouched.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "sim/chip/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto parts = AllParts();
  const PartSpec& part = parts[data[0] % parts.size()];
  std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  ChipMemory memory(part.programWords, part.dataBytes);
  std::string error;
  const bool read = ReadMemoryFile(in, "fuzz", part, memory, &error);
  if (read != error.empty()) std::abort();
  if (!read && memory.Changed()) std::abort();
  for (uint32_t i = 0; i < part.dataBytes; ++i) {
    if (memory.Get(ChipArea::kData, i) > 0xFF) std::abort();
  }
  for (uint32_t i = 0; i < part.programWords; ++i) {
    if (memory.Get(ChipArea::kProgram, i) > 0x3FFF) std::abort();
  }
  return 0;
}
