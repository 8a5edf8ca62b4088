#include "tests/backend/ftdi/FakeFtdiDevice.h"

#include <algorithm>

namespace {

WiredBit Bit(const SignalPin& pin) {
  return {.offset = 0, .mask = static_cast<uint8_t>(1u << pin.line), .activeLow = pin.activeLow};
}

// The circuit of the README: PGD out reaches PGD through a resistor, so driving it high lets
// the chip pull the line either way.
ProgrammerWiring CircuitOn(const SignalWiring& wiring) {
  return {.kind = kParallelPort,
          .dataOut = Bit(wiring.pgdOut),
          .clock = Bit(wiring.pgc),
          .release = Bit(wiring.pgdOut),
          .vppSwitch = Bit(wiring.vpp),
          .mclrClamp = {},
          .vdd = Bit(wiring.vdd),
          .vddWhileClaimed = false,
          .dataIn = Bit(wiring.pgdIn),
          .openInputLevel = true};
}

}  // namespace

FakeFtdiDevice::FakeFtdiDevice(VirtualClock& host, const SignalWiring& wiring, SimChip* chip,
                               int64_t roundTripNs, const LineFaults& faults)
    : host_(host),
      wiring_(CircuitOn(wiring)),
      circuit_(wiring_, chip, faults),
      roundTripNs_(roundTripNs) {}

bool FakeFtdiDevice::Open(const FtdiSelector& selector, uint8_t outputs, int bytesPerSecond,
                          std::string* error) {
  if (!refuseOpen.empty()) {
    *error = refuseOpen;
    return false;
  }
  selector_ = selector;
  outputs_ = outputs;
  periodNs_ = 1'000'000'000 / bytesPerSecond;
  open_ = true;
  ++opens_;
  return true;
}

bool FakeFtdiDevice::Transfer(std::span<const uint8_t> out, std::span<uint8_t> in,
                              std::string* error) {
  if (!open_) {
    *error = "not open";
    return false;
  }
  ++transfers_;
  const int64_t start = std::max(host_.Now(), wireEndNs_);
  for (size_t i = 0; i < out.size(); ++i) {
    const int64_t ns = start + static_cast<int64_t>(i) * periodNs_;
    in[i] = circuit_.Sample(pins_, ns);
    pins_ = static_cast<uint8_t>((out[i] & outputs_) | (pins_ & ~outputs_));
    if (circuit_.Update(&pins_, true, ns))
      lines_.push_back({.ns = ns, .pins = circuit_.Pins(), .dataIn = std::nullopt});
  }
  wireEndNs_ = start + static_cast<int64_t>(out.size()) * periodNs_;
  host_.Advance(wireEndNs_ + roundTripNs_ - host_.Now());
  return true;
}
