#include "backend/RestingPortIo.h"

#include "backend/PortStop.h"
#include "port/PortTable.h"

using namespace port_regs;

RestingPortIo::~RestingPortIo() {
  Release();
}

bool RestingPortIo::Claim(std::string_view portName, uint16_t base) {
  if (claimed_ != nullptr) PutLinesAtRest();
  claimed_ = nullptr;
  if (!port_.Claim(portName, base)) return false;
  claimed_ = FindStandardPort(portName);
  claimedBase_ = base;
  return true;
}

void RestingPortIo::Release() {
  if (claimed_ != nullptr && port_.Claimed()) PutLinesAtRest();
  claimed_ = nullptr;
  port_.Release();
}

void RestingPortIo::Out(uint16_t address, uint8_t value) {
  if (stopped_) {
    if (PortStopSignal() != 0) return;
    stopped_ = false;
  }
  if (const int signal = PortStopSignal(); signal != 0) {
    PutLinesAtRest();
    stopped_ = true;
    if (armed_) throw PortStopped(signal);
    return;
  }
  port_.Out(address, value);
}

bool RestingPortIo::Stopped() const {
  return stopped_ && PortStopSignal() != 0;
}

void RestingPortIo::PutLinesAtRest() {
  if (claimed_ == nullptr) return;
  const uint16_t base = claimedBase_;
  if (claimed_->kind == kParallelPort) {
    port_.Out(static_cast<uint16_t>(base + kParallelData), kParallelRest);
    return;
  }
  const auto lineControl = static_cast<uint16_t>(base + kSerialLineControl);
  port_.Out(lineControl, static_cast<uint8_t>(port_.In(lineControl) & ~kSerialBreakBit));
  port_.Out(static_cast<uint16_t>(base + kSerialModemControl), kFrameIdle);
}
