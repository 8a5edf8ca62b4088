#pragma once

#include <string>

#include "port/PortIo.h"
#include "port/TimeSource.h"

// The port I/O and the counter a run works with, owned together with whatever they rest on
// (a simulated chip, trace files, a system-call layer) so that all of it goes away in the
// right order. One backend per row of the backend table (PortBackendTable.h).
class PortBackend {
 public:
  PortBackend() = default;
  virtual ~PortBackend() = default;
  PortBackend(const PortBackend&) = delete;
  PortBackend& operator=(const PortBackend&) = delete;

  virtual PortIo& Io() = 0;
  virtual TimeSource& Time() = 0;
  // True where no hardware is reached: the results of a run are the simulator's.
  virtual bool Simulated() const { return false; }
  // Why the last claim of a port failed, where the backend can say more than that it did;
  // empty otherwise.
  virtual std::string ClaimFailure() const { return {}; }
};
