#pragma once

#include <cstdint>

#include "port/PortHardware.h"
#include "sim/SimChip.h"

// One port register bit wired to a programmer line. A mask of 0 means the line is not wired.
struct WiredBit {
  uint8_t offset = 0;  // register offset from the port's base
  uint8_t mask = 0;
  bool activeLow = false;  // the line is on while the bit is clear
};

// How a programmer circuit hangs on a port: which register bits drive which socket line, and
// which bit carries the data line back. sim/PROGRAMMER.md describes both circuits.
struct ProgrammerWiring {
  PortKind kind;
  WiredBit dataOut;      // level driven onto PGD
  WiredBit clock;        // PGC
  WiredBit release;      // PGD let go, so that the chip can drive it
  WiredBit vppSwitch;    // programming voltage switched towards MCLR
  WiredBit mclrClamp;    // MCLR held at ground, which overrides the programming voltage
  WiredBit vdd;          // supply switched on
  bool vddWhileClaimed;  // the supply is drawn from the port itself while it is in use
  WiredBit dataIn;       // input register bit that shows the PGD level
  bool openInputLevel;   // the PGD level the input shows when nothing is connected to it
};

const ProgrammerWiring& ParallelWiring();
const ProgrammerWiring& SerialWiring();
const ProgrammerWiring& WiringFor(PortKind kind);

// Whether the line of `bit` is on with these register contents (false for a bit not wired).
bool LineOn(const WiredBit& bit, const uint8_t* registers);

// The socket pins for these register contents. `undriven` is the level PGD settles at when
// the programmer lets it go.
PinLevels PinsFor(const ProgrammerWiring& wiring, const uint8_t* registers, bool claimed,
                  bool undriven);
