#include "backend/doctor/SystemPorts.h"

#include <cstdio>

namespace {

std::string Hex(const char* format, uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, format, static_cast<unsigned>(value));
  return text;
}

// The tesvo.ini name of the port whose block starts at one of `port`'s ranges, or "".
std::string NameInSettings(const SystemPort& port, const PortAddresses& addresses) {
  for (const uint16_t base : port.ioBases) {
    const StandardPort* standard = addresses.PortOfAddress(base);
    if (standard != nullptr && addresses.BaseOf(*standard) == base)
      return std::string(standard->name);
  }
  return "";
}

// The name to give it in [ports]: its own where that is one of the seven, else the first of
// its kind.
std::string_view SuggestedName(const SystemPort& port) {
  if (FindStandardPort(port.name) != nullptr) return port.name;
  return port.name.starts_with("LPT") ? "LPT1" : "COM1";
}

}  // namespace

void ReportSystemPorts(const std::vector<SystemPort>& ports, const PortAddresses& addresses,
                       DoctorReport& report) {
  if (ports.empty()) {
    report.Add(FindingLevel::kNote, "the system lists no parallel or serial port");
    return;
  }
  for (const SystemPort& port : ports) {
    std::string text = "the system has " + port.name;
    if (!port.description.empty()) text += " (" + port.description + ")";
    if (port.ioBases.empty()) {
      report.Add(FindingLevel::kNote,
                 text + " without I/O addresses (a USB adapter): Tesvo cannot reach it");
      continue;
    }
    text += " at";
    for (const uint16_t base : port.ioBases) text += " " + Hex("%03XH", base);
    const std::string named = NameInSettings(port, addresses);
    if (!named.empty()) {
      text += ": " + named + " in tesvo.ini";
    } else {
      text += ": not in tesvo.ini; to use it, name its address in [ports], e.g. " +
              std::string(SuggestedName(port)) + "=" + Hex("0x%04X", port.ioBases.front());
    }
    report.Add(FindingLevel::kNote, text);
  }
}
