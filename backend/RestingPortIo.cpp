#include "backend/RestingPortIo.h"

#include "backend/PortStop.h"
#include "port/PortTable.h"

using namespace port_regs;

RestingPortIo::~RestingPortIo() {
  Release();
}

bool RestingPortIo::Claim(std::string_view portName, uint16_t base) {
  if (claimed_ != Rest::kNone) PutLinesAtRest();
  claimed_ = Rest::kNone;
  if (!port_.Claim(portName, base)) return false;
  if (const StandardPort* port = FindStandardPort(portName)) {
    claimed_ = port->kind == kParallelPort ? Rest::kParallel : Rest::kSerial;
  } else if (port_.NamesAdapter(portName)) {
    claimed_ = Rest::kAdapter;
  }
  claimedBase_ = base;
  return true;
}

void RestingPortIo::Release() {
  if (claimed_ != Rest::kNone && port_.Claimed()) PutLinesAtRest();
  claimed_ = Rest::kNone;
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
  const uint16_t base = claimedBase_;
  switch (claimed_) {
    case Rest::kNone:
      return;
    case Rest::kParallel:
      port_.Out(static_cast<uint16_t>(base + kParallelData), kParallelRest);
      return;
    case Rest::kAdapter:
      port_.Out(static_cast<uint16_t>(base + kParallelData), kAdapterRest);
      return;
    case Rest::kSerial:
      break;
  }
  const auto lineControl = static_cast<uint16_t>(base + kSerialLineControl);
  port_.Out(lineControl, static_cast<uint8_t>(port_.In(lineControl) & ~kSerialBreakBit));
  port_.Out(static_cast<uint16_t>(base + kSerialModemControl), kFrameIdle);
}
