// The simulated programmer may drive the socket in any order: every sequence of pin levels and
// times must leave the chip consistent, its cells within their widths.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sim/chip/ChipFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto parts = AllParts();
  SimChipOptions options;
  if (data[1] & 0x80) options.powerLossAfterCycles = data[1] & 0x0F;
  if (data[1] & 0x40) options.stuckCells = {{ChipArea::kProgram, 0, 0}};
  options.codeProtected = (data[1] & 0x20) != 0;
  auto chip = MakePicChip(parts[data[0] % parts.size()].name, options, nullptr);
  if (!chip) std::abort();
  int64_t ns = 0;
  for (size_t i = 2; i < size; ++i) {
    const uint8_t byte = data[i];
    PinLevels pins{.vpp = (byte & 1) != 0,
                   .vdd = (byte & 2) != 0,
                   .clock = (byte & 4) != 0,
                   .data = (byte & 8) != 0,
                   .dataDriven = (byte & 16) != 0};
    // The top bits choose how long the lines stay: from a fraction of a clock to milliseconds.
    static constexpr int64_t kSteps[] = {100, 1'000, 500'000, 5'000'000};
    ns += kSteps[byte >> 6];
    chip->Drive(pins, ns);
    (void)chip->DataOut(ns);
  }
  const ChipMemory& memory = chip->Memory();
  for (uint32_t i = 0; i < memory.Size(ChipArea::kProgram); ++i) {
    if (memory.Get(ChipArea::kProgram, i) > 0x3FFF) std::abort();
  }
  for (uint32_t i = 0; i < memory.Size(ChipArea::kData); ++i) {
    if (memory.Get(ChipArea::kData, i) > 0xFF) std::abort();
  }
  return 0;
}
