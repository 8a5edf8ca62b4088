#include "backend/wiring/BitBangRow.h"

#include "port/PortHardware.h"

bool IsParallelPortName(std::string_view name) {
  const StandardPort* port = FindStandardPort(name);
  return port != nullptr && port->kind == kParallelPort;
}
