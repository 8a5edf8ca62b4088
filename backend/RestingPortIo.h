#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "port/PortHardware.h"
#include "port/PortIo.h"

// The port of a backend as the programs use it: every way of letting go of a claimed port
// (a release, a new claim, the end of this object on any exit path, an exception's included)
// first puts the lines in their rest pattern: on a parallel port 0x34 (VDD off, MCLR held at
// ground, no VPP), on a serial port the break bit clear (no VPP) with DTR and RTS low, on an
// adapter claimed by its own name (PortIo::NamesAdapter) every signal off (kAdapterRest),
// which the adapter drives through its wiring.
//
// While armed it also acts on a stop request (PortStop.h): the next register write puts the
// lines at rest instead and throws PortStopped; every write after that is dropped while the
// request stands, so that nothing on the way out can raise VPP or VDD again. Once it is
// cleared (the window clears it before its next command) the writes reach the port again.
class RestingPortIo : public PortIo {
 public:
  explicit RestingPortIo(PortIo& port) : port_(port) {}
  ~RestingPortIo() override;
  RestingPortIo(const RestingPortIo&) = delete;
  RestingPortIo& operator=(const RestingPortIo&) = delete;

  bool Claim(std::string_view portName, uint16_t base) override;
  void Release() override;
  bool Claimed() const override { return port_.Claimed(); }
  bool NamesAdapter(std::string_view portName) const override {
    return port_.NamesAdapter(portName);
  }
  std::vector<std::string> Adapters() const override { return port_.Adapters(); }
  bool NeedsPortGrant() const override { return port_.NeedsPortGrant(); }
  const PortAddresses& Addresses() const override { return port_.Addresses(); }
  uint8_t In(uint16_t address) override { return port_.In(address); }
  void InLater(uint16_t address, uint8_t* into) override { port_.InLater(address, into); }
  void Settle() override { port_.Settle(); }
  bool Answered() const override { return port_.Answered(); }
  void Out(uint16_t address, uint8_t value) override;
  bool Flush(std::string* error) override { return port_.Flush(error); }

  // Stop requests no longer throw (the program is on its way out, in destructors that must
  // not throw); a request still puts the lines at rest and drops later writes.
  void Disarm() { armed_ = false; }
  // A stop request was acted on, and it still stands.
  bool Stopped() const;

 private:
  void PutLinesAtRest();

  // What rests where, for the port claimed.
  enum class Rest { kNone, kParallel, kSerial, kAdapter };

  PortIo& port_;
  Rest claimed_ = Rest::kNone;
  uint16_t claimedBase_ = 0;
  bool armed_ = true;
  bool stopped_ = false;
};
