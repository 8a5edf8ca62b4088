#pragma once

#include <cstdint>

#include "backend/wiring/SignalWiring.h"

// An adapter's pins stand in for the parallel programmer: the frames write the parallel data
// register's patterns, and the adapter drives the five signals as that circuit would switch
// its lines (sim/PROGRAMMER.md), so the same patterns give the same levels on the socket.
// Where the parallel circuit lets go of PGD, PGD out goes high: it reaches PGD through a
// resistor, which the chip then pulls either way (as the serial programmer's DTR does).
struct SignalLevels {
  bool vpp = false;  // the programming voltage on MCLR
  bool vdd = false;  // the supply on
  bool pgc = false;
  bool pgdOut = false;
  bool operator==(const SignalLevels&) const = default;
};

SignalLevels DecodeParallelPattern(uint8_t pattern);

// The adapter's pin word (bit n: line n) that drives `levels` through `wiring`; pins of no
// signal stay low.
uint32_t PinWord(const SignalWiring& wiring, const SignalLevels& levels);

// The level of PGD in a pin word read from the adapter.
bool PgdLevel(const SignalWiring& wiring, uint32_t pins);

// The parallel status register for this PGD level: BUSY (bit 7) shows it inverted, the other
// inputs read their pull-ups.
uint8_t ParallelStatusFor(bool pgd);
