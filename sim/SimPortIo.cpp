#include "sim/SimPortIo.h"

#include <algorithm>

namespace {

constexpr uint8_t kUndecoded = 0xFF;

// Registers the hardware drives itself, with the value they read when nothing drives them.
struct InputRegister {
  PortKind kind;
  uint16_t offset;
  uint8_t idle;
};

constexpr InputRegister kInputRegisters[] = {
    {kParallelPort, 1, 0x7F},  // status: inputs pulled up, BUSY reads inverted
    {kSerialPort, 2, 0x01},    // interrupt identification: none pending
    {kSerialPort, 5, 0x60},    // line status: transmitter empty
    {kSerialPort, 6, 0x00},    // modem status: no lines active
};

const InputRegister* FindInputRegister(PortKind kind, uint16_t offset) {
  for (const InputRegister& input : kInputRegisters) {
    if (input.kind == kind && input.offset == offset) return &input;
  }
  return nullptr;
}

size_t IndexOf(const StandardPort& port) {
  return static_cast<size_t>(&port - kStandardPorts.data());
}

int64_t CounterToNs(int64_t counter, int64_t frequency) {
  if (frequency <= 0) return 0;
  constexpr int64_t kNsPerSecond = 1'000'000'000;
  return counter / frequency * kNsPerSecond + counter % frequency * kNsPerSecond / frequency;
}

}  // namespace

SimPortIo::SimPortIo(VirtualClock& clock, int64_t accessNs)
    : virtualClock_(&clock), clock_(&clock), accessNs_(std::max<int64_t>(accessNs, 0)) {}

SimPortIo::SimPortIo(TimeSource& clock) : clock_(&clock) {}

SimPortIo::~SimPortIo() = default;

int64_t SimPortIo::NowNs() const {
  if (virtualClock_ != nullptr) return virtualClock_->Now();
  return CounterToNs(clock_->Counter(), clock_->Frequency());
}

void SimPortIo::Spend() {
  if (virtualClock_ != nullptr) virtualClock_->Advance(accessNs_);
}

bool SimPortIo::AttachProgrammer(std::string_view portName, SimChip* chip,
                                 const LineFaults& faults) {
  const StandardPort* port = FindStandardPort(portName);
  if (port == nullptr) return false;
  programmerPort_ = port;
  chip_ = chip;
  programmer_ = std::make_unique<ProgrammerCircuit>(WiringFor(port->kind), chip, faults);
  UpdateProgrammer(NowNs());
  return true;
}

bool SimPortIo::Flush(std::string* error) {
  return chip_ == nullptr || chip_->Flush(error);
}

void SimPortIo::AddTraceSink(TraceSink* sink) {
  if (sink != nullptr) sinks_.push_back(sink);
}

void SimPortIo::RemoveTraceSink(TraceSink* sink) {
  std::erase(sinks_, sink);
}

bool SimPortIo::Claim(std::string_view portName, uint16_t base) {
  Release();
  const StandardPort* port = FindStandardPort(portName);
  if (port == nullptr || addresses_.BaseOf(*port) != base) return false;
  claimed_ = port;
  if (port == programmerPort_) UpdateProgrammer(NowNs());
  return true;
}

void SimPortIo::Release() {
  const StandardPort* released = claimed_;
  claimed_ = nullptr;
  if (released != nullptr && released == programmerPort_) UpdateProgrammer(NowNs());
}

SimPortIo::RegisterFile* SimPortIo::Locate(uint16_t address, const StandardPort** port,
                                           uint16_t* offset) {
  *port = addresses_.PortOfAddress(address);
  if (*port == nullptr) return nullptr;
  *offset = static_cast<uint16_t>(address - addresses_.BaseOf(**port));
  return &registers_[IndexOf(**port)];
}

uint8_t SimPortIo::In(uint16_t address) {
  const int64_t ns = NowNs();
  const StandardPort* port = nullptr;
  uint16_t offset = 0;
  const uint8_t value =
      Locate(address, &port, &offset) ? ReadRegister(*port, offset, ns) : kUndecoded;
  Report({ns, address, value, false});
  Spend();
  return value;
}

uint8_t SimPortIo::ReadRegister(const StandardPort& port, uint16_t offset, int64_t ns) {
  const InputRegister* input = FindInputRegister(port.kind, offset);
  uint8_t value = input ? input->idle : registers_[IndexOf(port)][offset];
  if (&port == programmerPort_ && programmer_->SamplesAt(offset)) {
    value = programmer_->Sample(value, ns);
    const LineSample sample{ns, programmer_->Pins(), programmer_->LastDataIn()};
    for (TraceSink* sink : sinks_) sink->OnLines(sample);
  }
  return value;
}

void SimPortIo::Out(uint16_t address, uint8_t value) {
  const int64_t ns = NowNs();
  const StandardPort* port = nullptr;
  uint16_t offset = 0;
  if (RegisterFile* file = Locate(address, &port, &offset);
      file != nullptr && FindInputRegister(port->kind, offset) == nullptr) {
    (*file)[offset] = value;
    if (port == programmerPort_) UpdateProgrammer(ns);
  }
  Report({ns, address, value, true});
  Spend();
}

uint8_t SimPortIo::Peek(uint16_t address) const {
  const StandardPort* port = addresses_.PortOfAddress(address);
  if (port == nullptr) return kUndecoded;
  return registers_[IndexOf(*port)][address - addresses_.BaseOf(*port)];
}

void SimPortIo::UpdateProgrammer(int64_t ns) {
  if (programmer_ == nullptr) return;
  const bool claimed = claimed_ != nullptr && claimed_ == programmerPort_;
  if (programmer_->Update(registers_[IndexOf(*programmerPort_)].data(), claimed, ns)) {
    const LineSample sample{ns, programmer_->Pins(), std::nullopt};
    for (TraceSink* sink : sinks_) sink->OnLines(sample);
  }
}

void SimPortIo::Report(const RegisterAccess& access) {
  for (TraceSink* sink : sinks_) sink->OnAccess(access);
}
