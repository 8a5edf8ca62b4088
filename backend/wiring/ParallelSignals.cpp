#include "backend/wiring/ParallelSignals.h"

#include "port/PortTable.h"

namespace {

// The parallel circuit's data register bits beyond the frame's PGC and PGD.
constexpr uint8_t kVppSwitch = 0x08;
constexpr uint8_t kVddOff = 0x10;
constexpr uint8_t kMclrClamp = 0x20;
constexpr uint8_t kStatusPullUps = 0x7F;

uint32_t Drive(const SignalPin& pin, bool on) {
  if (pin.line < 0 || on == pin.activeLow) return 0;
  return 1u << pin.line;
}

}  // namespace

SignalLevels DecodeParallelPattern(uint8_t pattern) {
  const bool released = (pattern & port_regs::kParallelRelease) != 0;
  return {.vpp = (pattern & kVppSwitch) != 0 && (pattern & kMclrClamp) == 0,
          .vdd = (pattern & kVddOff) == 0,
          .pgc = (pattern & port_regs::kClockHigh) != 0,
          .pgdOut = released || (pattern & port_regs::kDataHigh) != 0};
}

uint32_t PinWord(const SignalWiring& wiring, const SignalLevels& levels) {
  return Drive(wiring.vpp, levels.vpp) | Drive(wiring.vdd, levels.vdd) |
         Drive(wiring.pgc, levels.pgc) | Drive(wiring.pgdOut, levels.pgdOut);
}

bool PgdLevel(const SignalWiring& wiring, uint32_t pins) {
  if (wiring.pgdIn.line < 0) return false;
  const bool high = ((pins >> wiring.pgdIn.line) & 1u) != 0;
  return high != wiring.pgdIn.activeLow;
}

uint8_t ParallelStatusFor(bool pgd) {
  return pgd ? kStatusPullUps
             : static_cast<uint8_t>(kStatusPullUps | port_regs::kParallelDataInBit);
}
