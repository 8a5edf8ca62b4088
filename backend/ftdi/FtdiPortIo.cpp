#include "backend/ftdi/FtdiPortIo.h"

#include "backend/wiring/ParallelSignals.h"
#include "port/PortTable.h"

namespace {

constexpr uint16_t kControlOffset = 2;

}  // namespace

FtdiPortIo::FtdiPortIo(FtdiDevice& device, FtdiStream& stream, FtdiSettings settings)
    : device_(device), stream_(stream), settings_(std::move(settings)) {
  stream_.SetDecoder(
      [this](uint8_t pins) { return ParallelStatusFor(PgdLevel(settings_.wiring, pins)); });
}

FtdiPortIo::~FtdiPortIo() {
  Release();
}

uint8_t FtdiPortIo::PinsFor(uint8_t pattern) const {
  return static_cast<uint8_t>(PinWord(settings_.wiring, DecodeParallelPattern(pattern)));
}

bool FtdiPortIo::NamesAdapter(std::string_view portName) const {
  return ParseFtdiPort(portName).has_value();
}

std::vector<std::string> FtdiPortIo::Adapters() const {
  return {FtdiPortName(settings_.selector)};
}

bool FtdiPortIo::Claim(std::string_view portName, uint16_t base) {
  Release();
  error_.clear();
  FtdiSelector selector = settings_.selector;
  const std::optional<FtdiSelector> named = ParseFtdiPort(portName);
  if (named) {
    selector = *named;
  } else {
    const StandardPort* port = FindStandardPort(portName);
    if (port == nullptr || port->kind != kParallelPort || port->base != base) {
      error_ =
          "the FTDI adapter carries the parallel programmer: choose LPT1, LPT2 or LPT3 "
          "(or ftdi:0), not " +
          std::string(portName);
      return false;
    }
  }
  if (const std::optional<std::string> fault =
          WiringFault(settings_.wiring, FtdiSettings::kLines, FtdiPinName)) {
    error_ = *fault;
    return false;
  }
  std::string why;
  if (!device_.Open(selector, static_cast<uint8_t>(OutputMask(settings_.wiring)),
                    settings_.bytesPerSecond, &why)) {
    error_ = FtdiPortName(selector) + ": " + why;
    return false;
  }
  // Under a parallel port's name the adapter starts as that port rests.
  data_ = named ? port_regs::kAdapterRest : port_regs::kParallelRest;
  if (!stream_.Start(PinsFor(data_))) {
    error_ = FtdiPortName(selector) + ": " + stream_.Error();
    device_.Close();
    return false;
  }
  claimed_ = true;
  base_ = base;
  return true;
}

void FtdiPortIo::Release() {
  if (!claimed_) return;
  data_ = port_regs::kAdapterRest;
  stream_.Put(PinsFor(data_));
  stream_.Send();
  device_.Close();
  claimed_ = false;
}

uint8_t FtdiPortIo::In(uint16_t address) {
  if (!claimed_) return 0xFF;
  if (address == base_ + port_regs::kParallelData) return data_;
  if (address == base_ + kControlOffset) return control_;
  if (address != base_ + port_regs::kParallelStatus) return 0xFF;
  uint8_t status = 0xFF;
  stream_.SampleLater(&status);
  if (!stream_.Send()) error_ = stream_.Error();
  return status;
}

void FtdiPortIo::InLater(uint16_t address, uint8_t* into) {
  if (!claimed_ || address != base_ + port_regs::kParallelStatus) {
    *into = In(address);
    return;
  }
  stream_.SampleLater(into);
}

void FtdiPortIo::Settle() {
  if (claimed_ && stream_.SamplesWaiting() && !stream_.Send()) error_ = stream_.Error();
}

void FtdiPortIo::Out(uint16_t address, uint8_t value) {
  if (!claimed_) return;
  if (address == base_ + kControlOffset) control_ = value;
  if (address != base_ + port_regs::kParallelData) return;
  data_ = value;
  stream_.Put(PinsFor(value));
}

bool FtdiPortIo::Flush(std::string* error) {
  if (!claimed_ || stream_.Send()) return true;
  error_ = stream_.Error();
  if (error != nullptr) *error = error_;
  return false;
}
