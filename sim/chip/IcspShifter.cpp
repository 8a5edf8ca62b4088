/*
 * Turns clock edges into 6-bit commands and 14-bit data words, and in a read frame turns a word
 * back into timed levels on the data line. Rise counts clocks and drives read bits, Fall counts
 * clocks and samples written bits, and a frame falls back to the command phase after its 16th
 * falling edge. The caller must answer a command that takes a frame with ExpectWrite or ExpectRead
 * before the next rising edge, because both restart the clock counts.
 */
#include "sim/chip/IcspShifter.h"

namespace {
constexpr int kCommandClocks = 6;
constexpr int kFrameClocks = 16;
constexpr int kFrameDataBits = 14;
}  // namespace

// readWord_ and firstEdgeNs_ may keep old values here: ExpectRead and the first rising edge set
// them before they are used.
void IcspShifter::Reset() {
  phase_ = Phase::kCommand;
  rises_ = 0;
  falls_ = 0;
  shift_ = 0;
  before_.reset();
  after_.reset();
  changeNs_ = 0;
}

void IcspShifter::Rise(int64_t ns) {
  if (rises_ == 0) firstEdgeNs_ = ns;
  ++rises_;
  if (phase_ != Phase::kReadFrame) return;
  // Rising edge n (from 2) presents data bit n - 2; the 16th releases the line.
  if (rises_ >= 2 && rises_ < 2 + kFrameDataBits) {
    Drive(((readWord_ >> (rises_ - 2)) & 1) != 0, ns);
  } else if (rises_ == kFrameClocks) {
    Drive(std::nullopt, ns);
  }
}

IcspShifter::Event IcspShifter::Fall(bool bit, int64_t /*ns*/) {
  if (falls_ >= rises_) return {};  // a falling edge without its rising edge carries nothing
  ++falls_;
  Event event;
  switch (phase_) {
    case Phase::kCommand:
      if (bit) shift_ |= static_cast<uint16_t>(1u << (falls_ - 1));
      if (falls_ == kCommandClocks) {
        event = {Event::Kind::kCommand, static_cast<uint16_t>(shift_ & 0x3F), firstEdgeNs_};
        rises_ = falls_ = 0;
        shift_ = 0;
      }
      break;
    case Phase::kWriteFrame:
      if (bit && falls_ >= 2 && falls_ < 2 + kFrameDataBits) {
        shift_ |= static_cast<uint16_t>(1u << (falls_ - 2));
      }
      if (falls_ == kFrameClocks) {
        event = {Event::Kind::kWord, shift_, firstEdgeNs_};
        phase_ = Phase::kCommand;
        rises_ = falls_ = 0;
        shift_ = 0;
      }
      break;
    case Phase::kReadFrame:
      if (falls_ == kFrameClocks) {
        phase_ = Phase::kCommand;
        rises_ = falls_ = 0;
      }
      break;
  }
  return event;
}

void IcspShifter::ExpectWrite() {
  phase_ = Phase::kWriteFrame;
  rises_ = falls_ = 0;
  shift_ = 0;
}

void IcspShifter::ExpectRead(uint16_t word) {
  phase_ = Phase::kReadFrame;
  rises_ = falls_ = 0;
  readWord_ = word;
}

std::optional<bool> IcspShifter::Out(int64_t ns) const {
  return ns >= changeNs_ ? after_ : before_;
}

// Only one change is held at a time. If the previous one is not yet due at ns, Out still gives the
// level before it, and that older level stays visible until the new one is due.
void IcspShifter::Drive(std::optional<bool> level, int64_t ns) {
  before_ = Out(ns);
  after_ = level;
  changeNs_ = ns + kDataOutDelayNs;
}
