// The ICSP frames of PortAccess: commands and 14-bit words clocked bit by bit through the
// output register, data bits sampled from the input register right after each falling edge.

#include <algorithm>
#include <array>

#include "port/PortAccess.h"

using namespace port_regs;

namespace {

constexpr int kCommandBits = 6;

constexpr uint8_t kClockLow = kFrameIdle;
constexpr uint8_t kClockHighIdle = kFrameIdle | kClockHigh;

// The chips want PGC and PGD low for tset0 (100 ns) before MCLR rises, and for thld0 (5 µs)
// after it before the first clock, whatever the clock-phase time is.
constexpr uint32_t kLinesLowBeforeVppUs = 1;
constexpr uint32_t kHoldAfterVppUs = 5;

}  // namespace

void PortAccess::EnterProgramMode() {
  entryUnanswered_ = false;
  queued_ = 0;
  if (kind == kParallelPort) {
    WriteOutput(kParallelRest);
    WaitMilliseconds(1);
    if (vppFirst_) {
      // PGC and PGD low while MCLR is still held, VPP on MCLR while the supply is cut, then
      // the supply, long before the first clock.
      WriteOutput(kParallelVppFirstLinesLow);
      WaitMicroseconds(kLinesLowBeforeVppUs);
      WriteOutput(kParallelVppWithoutVdd);
      WaitMilliseconds(1);
      WriteOutput(kClockLow);
      WaitMilliseconds(1);
    } else {
      WriteOutput(kParallelEntry);
      WriteOutput(kParallelEntryDataLow);
      WaitMicroseconds(kLinesLowBeforeVppUs);
      WriteOutput(kClockLow);
      WaitMicroseconds(kHoldAfterVppUs);
    }
    return;
  }
  RaiseProgrammingVoltage();
  // The serial circuit powers the chip from the port, so VPP cannot come first. A part that
  // runs its own program then holds the lines; VPP dropped and raised once more may stop it.
  if (vppFirst_ && !DeviceIdAnswers()) {
    RaiseProgrammingVoltage();
    entryUnanswered_ = !DeviceIdAnswers();
  }
  if (vppFirst_) RaiseProgrammingVoltage();  // the address counter back at 0
}

void PortAccess::RaiseProgrammingVoltage() {
  SetProgrammingVoltage(false);
  WaitMilliseconds(static_cast<uint32_t>(settleMs));
  SetProgrammingVoltage(true);
  WaitMilliseconds(static_cast<uint32_t>(3 * settleMs));
}

uint16_t PortAccess::ReadDeviceIdWord() {
  constexpr uint8_t kLoadConfig = 0x00, kIncrement = 0x06, kReadProgram = 0x04;
  constexpr int kIncrementsToDeviceId = 6;
  SendCommandWithData(kLoadConfig, 0x3FFF);
  for (int i = 0; i < kIncrementsToDeviceId; ++i) SendCommand(kIncrement);
  return ReadCommandData(kReadProgram);
}

// The device-ID word as a chip in programming mode gives it: neither all ones nor all zeros,
// which is what a line nobody drives reads.
bool PortAccess::DeviceIdAnswers() {
  const uint16_t word = ReadDeviceIdWord();
  return word != 0x3FFF && word != 0;
}

// One disturbed read is not yet a chip out of programming mode: it must read wrong twice.
bool PortAccess::GivesDeviceId(uint16_t devid) {
  constexpr int kRevisionBits = 5;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (ReadDeviceIdWord() >> kRevisionBits == devid) return true;
  }
  return false;
}

void PortAccess::ExitProgramMode() {
  if (provenId_ && !GivesDeviceId(*provenId_)) ++unprovenPasses_;
  if (kind == kParallelPort) {
    WriteOutput(kParallelRest);
  } else {
    SetProgrammingVoltage(false);
  }
  WaitMilliseconds(static_cast<uint32_t>(settleMs));
}

void PortAccess::SendCommand(uint8_t command) {
  const auto phase = static_cast<uint32_t>(clkCycleTime);
  WriteOutput(kClockLow);
  // The data bit changes with the rising edge and is held across the falling edge, where
  // the target takes it.
  for (int i = 0; i < kCommandBits; ++i) {
    const auto bit = static_cast<uint8_t>(command & 1);
    WaitMicroseconds(phase);
    WriteOutput(kClockHighIdle | bit);
    WaitMicroseconds(phase);
    WriteOutput(kClockLow | bit);
    command >>= 1;
  }
  WaitMicroseconds(phase);
}

void PortAccess::SendCommandWithData(uint8_t command, uint16_t word) {
  const auto phase = static_cast<uint32_t>(clkCycleTime);
  SendCommand(command);
  WriteOutput(kClockHighIdle);  // start bit 0
  WaitMicroseconds(phase);
  WriteOutput(kClockLow);
  for (size_t i = 0; i < kDataBits; ++i) {
    const auto bit = static_cast<uint8_t>(word & 1);
    WaitMicroseconds(phase);
    WriteOutput(kClockHighIdle | bit);
    WaitMicroseconds(phase);
    WriteOutput(kClockLow | bit);
    word >>= 1;
  }
  WaitMicroseconds(phase);
  WriteOutput(kClockHighIdle);  // stop bit 0
  WaitMicroseconds(phase);
  WriteOutput(kClockLow);
}

void PortAccess::ClockReadFrame(uint8_t command, FrameSamples& samples) {
  const auto phase = static_cast<uint32_t>(clkCycleTime);
  const auto released = static_cast<uint8_t>(kClockLow | readReleaseBits);
  const auto releasedHigh = static_cast<uint8_t>(kClockHighIdle | readReleaseBits);
  SendCommand(command);
  WriteOutput(released);
  WaitMicroseconds(phase);
  WriteOutput(releasedHigh);  // start bit
  WaitMicroseconds(phase);
  WriteOutput(released);
  // The samples are taken where each bit's clock falls and read once the frame is out, so
  // that a port that queues its writes answers the whole frame at once.
  for (uint8_t& sample : samples) {
    WaitMicroseconds(phase);
    WriteOutput(releasedHigh);
    WaitMicroseconds(phase);
    WriteOutput(released);
    io_.InLater(InputAddress(), &sample);
  }
  WriteOutput(releasedHigh);  // stop bit
  WaitMicroseconds(phase);
  WriteOutput(released);
  WaitMicroseconds(phase);
  WriteOutput(kClockLow);
}

uint16_t PortAccess::WordOf(const FrameSamples& samples) const {
  uint16_t word = 0;
  for (const uint8_t sample : samples) {
    if (DataBitOf(sample)) word = static_cast<uint16_t>(word + 0x4000);
    word = static_cast<uint16_t>(word >> 1);
  }
  return word;
}

uint16_t PortAccess::ReadCommandData(uint8_t command) {
  ClockReadFrame(command, frameSamples_);
  io_.Settle();
  return WordOf(frameSamples_);
}

void PortAccess::QueueReadCommandData(uint8_t command) {
  if (queued_ == queuedSamples_.size()) queuedSamples_.emplace_back();
  ClockReadFrame(command, queuedSamples_[queued_]);
  ++queued_;
}

std::span<const uint16_t> PortAccess::TakeQueuedReads() {
  if (queued_ == 0) return {};
  io_.Settle();
  queuedWords_.resize(std::max(queuedWords_.size(), queued_));
  for (size_t i = 0; i < queued_; ++i) queuedWords_[i] = WordOf(queuedSamples_[i]);
  const size_t taken = queued_;
  queued_ = 0;
  return std::span<const uint16_t>(queuedWords_).first(taken);
}
