#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/SettingReader.h"
#include "backend/BackendTexts.h"

// The five signals of the bit-banged programmer circuit (VPP switch, VDD switch, PGC, PGD
// out, PGD in), each on one pin of an adapter: an FTDI chip's bit-bang bus or a GPIO chip's
// line offsets. A pin is active high unless its value in tesvo.ini starts with "!" (a
// transistor stage that inverts).
//
// Section "wiring":
//   vpp, vdd, pgc, pgdOut, pgdIn   the pin of each signal (the backend names its pins)
struct SignalPin {
  int line = -1;  // -1: not wired
  bool activeLow = false;
  bool operator==(const SignalPin&) const = default;
};

struct SignalWiring {
  SignalPin vpp;
  SignalPin vdd;
  SignalPin pgc;
  SignalPin pgdOut;
  SignalPin pgdIn;
  bool operator==(const SignalWiring&) const = default;
};

// The keys of the section "wiring", in the order the messages name them.
struct SignalKey {
  std::string_view key;
  SignalPin SignalWiring::*pin;
};
inline constexpr std::string_view kWiringSection = "wiring";
inline constexpr std::array<SignalKey, 5> kSignalKeys = {{
    {.key = "vpp", .pin = &SignalWiring::vpp},
    {.key = "vdd", .pin = &SignalWiring::vdd},
    {.key = "pgc", .pin = &SignalWiring::pgc},
    {.key = "pgdOut", .pin = &SignalWiring::pgdOut},
    {.key = "pgdIn", .pin = &SignalWiring::pgdIn},
}};

// How a backend names its pins: the line number of a name (without the "!"), or nullopt.
struct PinNaming {
  std::optional<int> (*parse)(std::string_view name);
  Text BackendTexts::*hint;  // what a value must be: "a pin D0-D7 (...)"
};

// The section "wiring" over `defaults`; a value that names no pin is kept as the reader's
// problem and leaves the default in place.
SignalWiring ReadSignalWiring(SettingReader& read, const SignalWiring& defaults,
                              const PinNaming& naming);

// Why the wiring cannot drive the circuit: a signal on no pin, a pin beyond the adapter's
// `lineCount`, two signals on one pin; nullopt when it can. `pinName` spells a line as the
// messages show it. Checked before anything is driven.
std::optional<std::string> WiringFault(const SignalWiring& wiring, int lineCount,
                                       std::string (*pinName)(int line));

// The pins the programmer drives (all but PGD in), as a mask of their lines.
uint32_t OutputMask(const SignalWiring& wiring);
