#include "backend/wiring/BitBangRow.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "port/PortHardware.h"

bool IsParallelPortName(std::string_view name) {
  const StandardPort* port = FindStandardPort(name);
  return port != nullptr && port->kind == kParallelPort;
}

bool SelectsBackend(const SettingReader& read, std::string_view name) {
  const std::string chosen = read.Text("setting", "portBackend");
  return std::equal(chosen.begin(), chosen.end(), name.begin(), name.end(),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}
