// Arbitrary register access sequences on the simulated programmer's port, with a simulated
// chip in the socket: neither the circuit nor the chip may crash on any of them, and a read
// always gives back a byte the register file can hold.
//
// Input: byte 0 picks the part, byte 1 the port (bit 0: serial) and the line faults; then
// pairs (control, value): control bits 0-2 the register offset, bit 3 set for a read, bits
// 4-7 a pause before the access of 2^n microseconds (n = 0: none).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "port/VirtualClock.h"
#include "sim/MemoryTrace.h"
#include "sim/SimPortIo.h"
#include "sim/chip/ChipFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static const std::vector<std::string> parts = KnownSimParts();
  if (parts.empty()) return 0;
  const std::string& part = parts[data[0] % parts.size()];
  const bool serial = (data[1] & 0x01) != 0;
  const LineFaults faults{.chipAbsent = (data[1] & 0x02) != 0,
                          .undrivenHigh = (data[1] & 0x04) == 0,
                          .flipRate = (data[1] & 0x08) ? 0.01 : 0.0,
                          .seed = data[1]};
  const char* portName = serial ? "COM1" : "LPT1";
  const uint16_t base = serial ? 0x3F8 : 0x378;

  VirtualClock clock;
  SimPortIo io(clock);
  std::string error;
  std::unique_ptr<SimChip> chip = MakeSimChip(part, {}, &error);
  if (chip == nullptr) __builtin_trap();
  io.AttachProgrammer(portName, chip.get(), faults);
  MemoryTrace trace;
  io.AddTraceSink(&trace);
  io.Claim(portName, base);

  for (size_t i = 2; i + 1 < size; i += 2) {
    const uint8_t control = data[i];
    const uint8_t value = data[i + 1];
    const int pause = control >> 4;
    if (pause > 0) clock.Advance(int64_t{1000} << pause);
    const uint16_t address = static_cast<uint16_t>(base + (control & 0x07));
    if (control & 0x08) {
      io.In(address);
    } else {
      io.Out(address, value);
    }
  }
  // Off the ports nothing answers.
  if (io.In(0x300) != 0xFF) __builtin_trap();
  if (trace.Accesses().size() != (size - 2) / 2 + 1) __builtin_trap();
  return 0;
}
