#pragma once

#include <string>

// Secures the right to execute port instructions. On NT-family Windows: opens the iogate
// device, or installs the driver as the service "IOGATE" from iogate.sys beside the program,
// starts it and opens the device; removes the service at exit. On Linux: asks the kernel for
// the seven ports' register ranges when the port backend needs them.
class DriverLoader {
 public:
  explicit DriverLoader(bool portGrantNeeded = true);
  virtual ~DriverLoader();
  DriverLoader(const DriverLoader&) = delete;
  DriverLoader& operator=(const DriverLoader&) = delete;

  bool OpenDriver();
  bool RemoveDriver();

 protected:
  bool portGrantNeeded_;
};
