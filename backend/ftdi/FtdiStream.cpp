#include "backend/ftdi/FtdiStream.h"

#include <algorithm>

namespace {

constexpr int64_t kNsPerSecond = 1'000'000'000;

}  // namespace

FtdiStream::FtdiStream(FtdiDevice& device, TimeSource& host, int bytesPerSecond)
    : device_(device),
      host_(host),
      periodNs_(std::max<int64_t>(1, kNsPerSecond / std::max(bytesPerSecond, 1))) {}

bool FtdiStream::Start(uint8_t pins) {
  out_.clear();
  waiting_.clear();
  transfers_ = 0;
  bytesSent_ = 0;
  error_.clear();
  Put(pins);
  return Send();
}

void FtdiStream::Queue(uint8_t pins) {
  if (out_.empty()) queueStartNs_ = std::max(HostNs(), lastCounterNs_);
  out_.push_back(pins);
  last_ = pins;
  if (out_.size() >= kLongestTransfer) Send();
}

void FtdiStream::Put(uint8_t pins) {
  counterReadLast_ = false;
  heldBytes_ = 0;
  Queue(pins);
}

void FtdiStream::SampleLater(uint8_t* into) {
  counterReadLast_ = false;
  heldBytes_ = 0;
  waiting_.push_back({.position = out_.size(), .into = into});
  Queue(last_);
}

bool FtdiStream::Send() {
  if (out_.empty()) return error_.empty();
  in_.assign(out_.size(), 0xFF);
  std::string why;
  const bool sent = device_.Transfer(out_, in_, &why);
  if (!sent) {
    error_ = why;
    in_.assign(out_.size(), 0xFF);
  }
  ++transfers_;
  bytesSent_ += static_cast<int64_t>(out_.size());
  for (const Waiting& sample : waiting_) {
    *sample.into = sent ? decode_(in_[sample.position]) : 0xFF;
  }
  waiting_.clear();
  out_.clear();
  return sent;
}

int64_t FtdiStream::HostNs() {
  const int64_t frequency = host_.Frequency();
  const int64_t ticks = host_.Counter();
  if (frequency <= 0) return lastCounterNs_;
  return ticks / frequency * kNsPerSecond + ticks % frequency * kNsPerSecond / frequency;
}

int64_t FtdiStream::CounterNs() {
  int64_t ns = 0;
  if (!out_.empty() && counterReadLast_) {
    // A wait goes on: the pins hold for one more byte, or, past the longest wait worth
    // queueing, for as long as the host takes after the queue has gone out.
    if (++heldBytes_ * periodNs_ > kLongestQueuedWaitNs) {
      Send();
    } else {
      Queue(last_);
    }
  }
  counterReadLast_ = true;
  ns = out_.empty() ? HostNs() : queueStartNs_ + static_cast<int64_t>(out_.size()) * periodNs_;
  lastCounterNs_ = std::max(lastCounterNs_, ns);
  return lastCounterNs_;
}
