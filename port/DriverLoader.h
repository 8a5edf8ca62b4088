#pragma once

#include <cstddef>
#include <string>

#include "port/PortAddresses.h"
#if !defined(_WIN32)
#include <functional>
#endif

// Secures the right to execute port instructions. On NT-family Windows: opens the iogate
// device, or installs the driver as the service "IOGATE" from iogate.sys beside the program,
// starts it and opens the device; removes the service at exit. Before it starts the service it
// writes the ports' register blocks to the service's Parameters key, and the driver opens
// those and no other port. On Linux: asks the kernel for the seven ports' register ranges
// when the port backend needs them. Both at the bases `addresses` gives.
class DriverLoader {
 public:
  // UTF-8 of any path of MAX_PATH (260) UTF-16 units: at most three bytes a unit.
  static constexpr std::size_t kImagePathBytes = 3 * 260;

  explicit DriverLoader(bool portGrantNeeded = true, PortAddresses addresses = {});
#if !defined(_WIN32)
  // Grants (turnOn 1) or drops (0) `count` port registers from `from`, in the manner of
  // ioperm(2): 0 on success, -1 with errno set on refusal.
  using PortRangeGrant = std::function<int(unsigned long from, unsigned long count, int turnOn)>;
  DriverLoader(bool portGrantNeeded, PortRangeGrant grant, PortAddresses addresses = {});
#endif
  virtual ~DriverLoader();
  DriverLoader(const DriverLoader&) = delete;
  DriverLoader& operator=(const DriverLoader&) = delete;

  // True when port access is granted, or not needed. Nothing is granted after a false.
  bool OpenDriver();
  // Stops and deletes the driver service (Windows), or drops the granted ranges (Linux).
  bool RemoveDriver();

  // What to tell the user after OpenDriver returned false:
  // "iogate.sysのインストールに失敗しました", on Linux followed by a line on why the kernel refused
  // direct port access.
  std::string FailureMessage() const;

 protected:
  bool portGrantNeeded_;
  PortAddresses addresses_;

#if defined(_WIN32)
  bool BuildDriverPath();
  bool InstallDriver();
  bool StartDriver();
  bool StopDriver();

  void* deviceHandle;  // HANDLE on "\\.\IOGATE"; never closed: the grant lasts the process
  char imagePath[kImagePathBytes];  // UTF-8; at most MAX_PATH characters as a wide path
  bool isNT;
#else
  bool DropGrantedRanges();

  PortRangeGrant grant_;
  std::size_t grantedRanges_ = 0;  // the leading ranges of the port table this process holds
  int refusal_ = 0;                // errno of the last refused grant, 0 if none
#endif
};

// The driver image beside the program: `modulePath` cut after its last backslash, followed by
// "iogate.sys". False, with `imagePath` left empty, when `modulePath` has no backslash or the
// result and its terminator do not fit in `imagePath`.
bool ComposeDriverPath(const char* modulePath, char (&imagePath)[DriverLoader::kImagePathBytes]);
