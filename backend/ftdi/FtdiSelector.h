#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Which FTDI adapter a port name means: "ftdi:" followed by an index among the FTDI chips
// plugged in ("ftdi:0"), a serial number ("ftdi:FT5ZK3JQ"), or a vendor and product ID in
// hexadecimal with either after it ("ftdi:0403:6014", "ftdi:0403:6014:1",
// "ftdi:0403:6001:A50285BI").
struct FtdiSelector {
  uint16_t vendor = 0;   // 0: any of FTDI's own IDs
  uint16_t product = 0;  // 0: any of FTDI's bit-bang chips (FT232R, FT232H, FT2232H, ...)
  int index = 0;         // among the chips that match, when no serial is given
  std::string serial = {};
  bool operator==(const FtdiSelector&) const = default;
};

inline constexpr std::string_view kFtdiPortPrefix = "ftdi:";

// The selector of a port name that starts with "ftdi:", or nullopt for any other name or a
// malformed one.
std::optional<FtdiSelector> ParseFtdiPort(std::string_view portName);

// The selector as a port name, for messages.
std::string FtdiPortName(const FtdiSelector& selector);
