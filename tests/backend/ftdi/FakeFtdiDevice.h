#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/ftdi/FtdiDevice.h"
#include "backend/wiring/SignalWiring.h"
#include "port/VirtualClock.h"
#include "sim/LineFaults.h"
#include "sim/ProgrammerCircuit.h"
#include "sim/TraceSink.h"

// A made-up FTDI adapter in synchronous bit-bang with the simulated programmer circuit on its
// pins: each byte written sets the output pins for one period of the bit-bang clock, and the
// pins are sampled just before it does, so the samples come back one byte behind. A transfer
// takes the host's clock on to the end of its bytes and one round trip beyond.
class FakeFtdiDevice : public FtdiDevice {
 public:
  FakeFtdiDevice(VirtualClock& host, const SignalWiring& wiring, SimChip* chip,
                 int64_t roundTripNs = 0, const LineFaults& faults = {});

  bool Open(const FtdiSelector& selector, uint8_t outputs, int bytesPerSecond,
            std::string* error) override;
  void Close() override { open_ = false; }
  bool Transfer(std::span<const uint8_t> out, std::span<uint8_t> in, std::string* error) override;

  // Every change of the socket's pins, with its time on the adapter's clock.
  const std::vector<LineSample>& Lines() const { return lines_; }
  uint8_t Pins() const { return pins_; }
  bool IsOpen() const { return open_; }
  int Opens() const { return opens_; }
  // USB transfers made, each a round trip.
  int64_t Transfers() const { return transfers_; }
  const FtdiSelector& OpenedWith() const { return selector_; }
  uint8_t Outputs() const { return outputs_; }
  // The next open fails with this reason.
  std::string refuseOpen;

 private:
  VirtualClock& host_;
  ProgrammerWiring wiring_;
  ProgrammerCircuit circuit_;
  int64_t roundTripNs_;
  int64_t periodNs_ = 1000;
  int64_t wireEndNs_ = 0;
  uint8_t pins_ = 0;
  uint8_t outputs_ = 0;
  bool open_ = false;
  int opens_ = 0;
  int64_t transfers_ = 0;
  FtdiSelector selector_;
  std::vector<LineSample> lines_;
};
