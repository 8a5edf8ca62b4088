#pragma once

#include "backend/ftdi/FtdiStream.h"
#include "port/TimeSource.h"

// The counter the frames' waits spin on with an FTDI adapter: the stream's, in nanoseconds
// (FtdiStream.h), so that a short wait is bytes on the bus rather than a transfer of its own.
class FtdiWireClock : public TimeSource {
 public:
  explicit FtdiWireClock(FtdiStream& stream) : stream_(stream) {}
  int64_t Frequency() const override { return 1'000'000'000; }
  int64_t Counter() override { return stream_.CounterNs(); }

 private:
  FtdiStream& stream_;
};
