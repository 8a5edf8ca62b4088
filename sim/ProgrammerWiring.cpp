#include "sim/ProgrammerWiring.h"

namespace {

// Data register: 0x01 DATA, 0x02 CLOCK, 0x04 data line released, 0x08 VPP switched on,
// 0x10 VDD off, 0x20 MCLR held low; status register bit 7 shows PGD inverted.
// Rest 0x34: no supply, MCLR low, PGD released. Entry 0x24: supply on, chip held in reset;
// then 0x20: PGD driven low as well, before the clamp lets go.
// Frames 0x08-0x0E: supply on, clamp off, programming voltage on MCLR.
constexpr ProgrammerWiring kParallel{
    .kind = kParallelPort,
    .dataOut = {0, 0x01, false},
    .clock = {0, 0x02, false},
    .release = {0, 0x04, false},
    .vppSwitch = {0, 0x08, false},
    .mclrClamp = {0, 0x20, false},
    .vdd = {0, 0x10, true},
    .vddWhileClaimed = false,
    .dataIn = {1, 0x80, true},
    // The port's own pull-up holds an open BUSY pin high.
    .openInputLevel = true,
};

// JDM style: DTR (modem control bit 0) drives PGD low when clear and pulls it up, letting the
// chip drive it, when set; RTS (bit 1) is PGC; break (line control bit 6) puts the
// programming voltage on MCLR; CTS (modem status bit 4) shows PGD. The supply is drawn
// from the port lines for as long as the port is in use.
constexpr ProgrammerWiring kSerial{
    .kind = kSerialPort,
    .dataOut = {4, 0x01, false},
    .clock = {4, 0x02, false},
    .release = {4, 0x01, false},
    .vppSwitch = {3, 0x40, false},
    .mclrClamp = {},
    .vdd = {},
    .vddWhileClaimed = true,
    .dataIn = {6, 0x10, false},
    // An RS-232 receiver with nothing on its input reads the idle level: CTS off.
    .openInputLevel = false,
};

}  // namespace

const ProgrammerWiring& ParallelWiring() {
  return kParallel;
}
const ProgrammerWiring& SerialWiring() {
  return kSerial;
}
const ProgrammerWiring& WiringFor(PortKind kind) {
  return kind == kParallelPort ? kParallel : kSerial;
}

bool LineOn(const WiredBit& bit, const uint8_t* registers) {
  if (bit.mask == 0) return false;
  return ((registers[bit.offset] & bit.mask) != 0) != bit.activeLow;
}

PinLevels PinsFor(const ProgrammerWiring& wiring, const uint8_t* registers, bool claimed,
                  bool undriven) {
  PinLevels pins;
  pins.vpp = LineOn(wiring.vppSwitch, registers) && !LineOn(wiring.mclrClamp, registers);
  pins.vdd = wiring.vddWhileClaimed ? claimed : LineOn(wiring.vdd, registers);
  pins.clock = LineOn(wiring.clock, registers);
  pins.dataDriven = !LineOn(wiring.release, registers);
  pins.data = pins.dataDriven ? LineOn(wiring.dataOut, registers) : undriven;
  return pins;
}
