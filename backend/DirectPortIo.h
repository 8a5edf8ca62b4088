#pragma once

#include <cstdint>
#include <string_view>

#include "port/PortHardware.h"
#include "port/PortIo.h"

// The x86 `in` and `out` instructions on the port's registers. They fault unless the process
// holds the port-instruction grant (ioperm on Linux, the iogate driver on Windows), so
// NeedsPortGrant is true and the grant must be secured before the first access.
//
// Claiming checks that name and base are one of the seven ports, at the base the settings give
// it, and records that port. On
// Windows it also opens the port's device by its name ("LPT1", "COM1"), without sharing, and
// keeps the handle until the release: other programs then cannot open the port, and a port
// the system does not have is refused. Nothing goes through that handle; elsewhere nothing is
// opened and the system's own port drivers are not told. Only the registers of the claimed
// port are touched: accesses anywhere else, or with nothing claimed, do not execute
// (a read gives 0xFF, the value of an undecoded address), so a wrong address cannot reach
// another device's registers.
class DirectPortIo : public PortIo {
 public:
  // Whether this build can execute the instructions at all (x86 and x86-64 only).
  static constexpr bool kAvailable =
#if defined(__i386__) || defined(__x86_64__)
      true;
#else
      false;
#endif

  explicit DirectPortIo(PortAddresses addresses = {}) : addresses_(addresses) {}
  ~DirectPortIo() override;
  DirectPortIo(const DirectPortIo&) = delete;
  DirectPortIo& operator=(const DirectPortIo&) = delete;

  bool Claim(std::string_view portName, uint16_t base) override;
  void Release() override;
  bool Claimed() const override {
    return claimed_ != nullptr;
  }
  bool NeedsPortGrant() const override {
    return true;
  }
  const PortAddresses& Addresses() const override {
    return addresses_;
  }

  uint8_t In(uint16_t address) override;
  void Out(uint16_t address, uint8_t value) override;

  // Whether an access to `address` would execute.
  bool Reaches(uint16_t address) const;

 private:
  PortAddresses addresses_;
  const StandardPort* claimed_ = nullptr;
  uint16_t claimedBase_ = 0;
#if defined(_WIN32)
  void* claimHandle_ = nullptr;  // HANDLE on the claimed port's device, null when none
#endif
};
