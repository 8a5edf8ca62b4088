#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/ftdi/FtdiDevice.h"
#include "backend/ftdi/FtdiSettings.h"
#include "backend/ftdi/FtdiStream.h"
#include "port/PortHardware.h"
#include "port/PortIo.h"

// The parallel port's registers on an FTDI adapter's bit-bang bus: every pattern written to
// the data register becomes the pins that drive the five signals as the parallel circuit
// would (ParallelSignals.h), and the status register reads PGD in as BUSY, inverted. The
// bytes travel through `stream`, which also times the waits on the adapter's clock.
//
// A claim names the adapter itself ("ftdi:0", FtdiSelector.h) or a parallel port of the
// table (the adapter is then the one the settings name). It checks the wiring before the
// adapter is opened, so that a wrong section "wiring" drives nothing; the pins then start
// with every signal off (as a parallel port rests, under its name). Every release, the end of
// this object included, turns every signal off and sends it.
class FtdiPortIo : public PortIo {
 public:
  FtdiPortIo(FtdiDevice& device, FtdiStream& stream, FtdiSettings settings);
  ~FtdiPortIo() override;
  FtdiPortIo(const FtdiPortIo&) = delete;
  FtdiPortIo& operator=(const FtdiPortIo&) = delete;

  bool Claim(std::string_view portName, uint16_t base) override;
  void Release() override;
  bool Claimed() const override { return claimed_; }
  bool NamesAdapter(std::string_view portName) const override;
  // The adapter the settings name.
  std::vector<std::string> Adapters() const override;
  bool NeedsPortGrant() const override { return false; }
  uint8_t In(uint16_t address) override;
  void Out(uint16_t address, uint8_t value) override;
  // A sample of the status register queued with the writes, answered when they are sent.
  void InLater(uint16_t address, uint8_t* into) override;
  void Settle() override;
  bool Answered() const override { return !stream_.SamplesWaiting(); }
  // Sends what is queued: the chip has then seen every write.
  bool Flush(std::string* error) override;

  // Why the last claim or transfer failed; empty while nothing has.
  const std::string& LastError() const { return error_; }

 private:
  uint8_t PinsFor(uint8_t pattern) const;

  FtdiDevice& device_;
  FtdiStream& stream_;
  FtdiSettings settings_;
  bool claimed_ = false;
  uint16_t base_ = 0;
  uint8_t data_ = 0;
  uint8_t control_ = 0;
  std::string error_;
};
