#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/ftdi/FtdiDevice.h"
#include "port/TimeSource.h"

// The bytes of the bit-bang bus on their way to an FTDI adapter, sent in as few USB transfers
// as the protocol allows: everything written is queued until an answer is needed (a sample of
// the pins), the queue is full, or the lines must hold longer than bytes are worth.
//
// The waits of the frames spin on Counter(), which runs on the adapter's clock while bytes are
// queued: every read of it after the first of a wait queues one more byte of the pins as they
// are, so a wait of n microseconds becomes n microseconds of unchanged pins on the bus,
// inside the same transfer as the frames around it. A wait longer than kLongestQueuedWaitNs
// sends the queue and goes on on the host's clock: the adapter holds its pins between
// transfers for as long as the host takes. That costs a round trip, and the wait is only as
// long as the bytes held before it and the round trip together, so the limit lies above the
// programming cycles of a word or a latch (up to 6 ms) and at least a round trip below the
// erase and the end of a pass (8 ms and more).
class FtdiStream {
 public:
  static constexpr int64_t kLongestQueuedWaitNs = 6'000'000;
  static constexpr size_t kLongestTransfer = 64 * 1024;

  FtdiStream(FtdiDevice& device, TimeSource& host, int bytesPerSecond);

  // The adapter is open: `pins` go out at once, and the counts start again.
  bool Start(uint8_t pins);
  // Queues one byte of the pins.
  void Put(uint8_t pins);
  // Queues one more byte of the pins as they are; once the queue has been sent, `*into`
  // holds what the adapter read of them after every byte before, passed through the decoder.
  void SampleLater(uint8_t* into);
  // Sends the queue; false when the adapter failed (the queue is dropped then and every
  // sample waiting on it reads 0xFF).
  bool Send();

  // How a sample is handed on: the pins read in, the value the sample's reader wants.
  void SetDecoder(std::function<uint8_t(uint8_t)> decode) { decode_ = std::move(decode); }

  // The counter of the waits in nanoseconds (see above); never goes back.
  int64_t CounterNs();

  bool SamplesWaiting() const { return !waiting_.empty(); }
  int64_t Transfers() const { return transfers_; }
  int64_t BytesSent() const { return bytesSent_; }
  int64_t PeriodNs() const { return periodNs_; }
  uint8_t LastPins() const { return last_; }
  const std::string& Error() const { return error_; }

 private:
  struct Waiting {
    size_t position;
    uint8_t* into;
  };

  int64_t HostNs();
  void Queue(uint8_t pins);

  FtdiDevice& device_;
  TimeSource& host_;
  int64_t periodNs_;
  std::function<uint8_t(uint8_t)> decode_ = [](uint8_t pins) { return pins; };
  std::vector<uint8_t> out_;
  std::vector<uint8_t> in_;
  std::vector<Waiting> waiting_;
  uint8_t last_ = 0;
  int64_t queueStartNs_ = 0;
  int64_t lastCounterNs_ = 0;
  bool counterReadLast_ = false;
  int64_t heldBytes_ = 0;  // bytes the current wait has queued
  int64_t transfers_ = 0;
  int64_t bytesSent_ = 0;
  std::string error_;
};
