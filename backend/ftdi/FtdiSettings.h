#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/SettingReader.h"
#include "backend/ftdi/FtdiSelector.h"
#include "backend/wiring/SignalWiring.h"

// An FTDI adapter in synchronous bit-bang carrying the parallel programmer's five signals.
//
// Section "wiring" (SignalWiring.h): pins D0-D7 of the bit-bang bus, by number (0-7), as D0-D7
// (FT232H, FT2232H: ADBUS0-7 or AD0-AD7) or by the FT232R's own pin names TXD, RXD, RTS, CTS,
// DTR, DSR, DCD, RI; "!" in front for an inverting stage.
//   rate     the bit-bang bytes a second (default 1000000)
//   adapter  which adapter when the port does not say: an index, a serial number, or
//            VID:PID with either (FtdiSelector.h); default 0
struct FtdiSettings {
  static constexpr int kDefaultRate = 1'000'000;
  static constexpr int kLines = 8;

  SignalWiring wiring = DefaultFtdiWiring();
  int bytesPerSecond = kDefaultRate;
  FtdiSelector selector;

  // The wiring of the README's tables: D0 (TXD) PGD out, D1 (RXD) PGD in, D2 (RTS) PGC,
  // D3 (CTS) VDD, D4 (DTR) VPP, all active high.
  static SignalWiring DefaultFtdiWiring();
};

FtdiSettings ReadFtdiSettings(SettingReader& read);

// "D3" for line 3.
std::string FtdiPinName(int line);
// The line of an FTDI pin name, or nullopt.
std::optional<int> ParseFtdiPin(std::string_view name);
