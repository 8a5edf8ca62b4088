#include "port/PortAccess.h"

#include <string>
#include <utility>

#include "port/PortTexts.h"

using namespace port_regs;

PortAccess::PortAccess(PortIo& io, TimeSource& clock, Alert& alert)
    : PrecisionTimer(clock),
      DriverLoader(io.NeedsPortGrant(), io.Addresses()),
      io_(io),
      alert_(alert),
      ports(PortTableAt(io.Addresses())) {
  SecurePortAccess();
}

#if !defined(_WIN32)
PortAccess::PortAccess(PortIo& io, TimeSource& clock, Alert& alert,
                       DriverLoader::PortRangeGrant grant)
    : PrecisionTimer(clock),
      DriverLoader(io.NeedsPortGrant(), std::move(grant), io.Addresses()),
      io_(io),
      alert_(alert),
      ports(PortTableAt(io.Addresses())) {
  SecurePortAccess();
}
#endif

void PortAccess::SecurePortAccess() {
  if (!OpenDriver()) {
    alert_.Show(FailureMessage());
    ready = false;
  }
}

PortAccess::~PortAccess() {
  if (ready && PortOpen()) {
    if (Current().adapter) {
      WriteOutput(kAdapterRest);
    } else if (kind == kParallelPort) {
      WriteOutput(kParallelEntry);
    } else {
      SetProgrammingVoltage(false);
      WaitMilliseconds(static_cast<uint32_t>(settleMs));
    }
  }
  if (ready) RemoveDriver();
  if (PortOpen()) io_.Release();
}

bool PortAccess::SelectPortByName(std::string_view name) {
  for (int row = 0; row < kSelectableRows; ++row) {
    if (ports[static_cast<size_t>(row)].name == name) return Select(row);
  }
  if (!name.empty() && io_.NamesAdapter(name)) {
    adapterName_ = std::string(name);
    adapter_ = {.base = kAdapterBase, .name = adapterName_, .adapter = true};
    return Select(kAdapterRow);
  }
  return Select(kNotFound);
}

bool PortAccess::SelectPortByBase(uint16_t base) {
  for (int row = 0; row < kSelectableRows; ++row) {
    if (ports[static_cast<size_t>(row)].base == base) return Select(row);
  }
  return Select(kNotFound);
}

bool PortAccess::Select(int row) {
  if (row != kNotFound) current = row;
  if (PortOpen()) io_.Release();
  if (row == kNotFound || !ready || !io_.Claim(Current().name, Current().base)) {
    Fail(Current().name);
    return false;
  }
  SetKindValues();
  PutLinesAtRest();
  WaitMilliseconds(static_cast<uint32_t>(settleMs));
  return true;
}

void PortAccess::Fail(std::string_view rowName) {
  alert_.Show(Fill(PortText().portFailed, {rowName}));
  current = kNoPortRow;
}

void PortAccess::SetKindValues() {
  // An adapter stands in for the parallel programmer: its frames are the parallel port's.
  kind = current == kAdapterRow ? kParallelPort : KindOfRow(current);
  if (kind == kParallelPort) {
    readReleaseBits = kParallelRelease;
    inputOffset = kParallelStatus;
    outputOffset = kParallelData;
  } else {
    readReleaseBits = kSerialRelease;
    outputOffset = kSerialModemControl;
    inputOffset = kSerialModemStatus;
    WriteOutput(kFrameIdle);  // DTR and RTS low, OUT2 set
  }
}

void PortAccess::PutLinesAtRest() {
  if (kind == kParallelPort) {
    WriteOutput(Current().adapter ? kAdapterRest : kParallelRest);
  } else {
    SetProgrammingVoltage(false);
  }
}

bool PortAccess::ReadDataBit() {
  return DataBitOf(io_.In(InputAddress()));
}

bool PortAccess::DataBitOf(uint8_t input) const {
  if (kind == kParallelPort) return (input & kParallelDataInBit) == 0;
  return (input & kSerialDataInBit) != 0;
}

void PortAccess::SetProgrammingVoltage(bool on) {
  const auto address = static_cast<uint16_t>(Current().base + kSerialLineControl);
  const uint8_t value = io_.In(address);
  io_.Out(address, on ? static_cast<uint8_t>(value | kSerialBreakBit)
                      : static_cast<uint8_t>(value & ~kSerialBreakBit));
}
