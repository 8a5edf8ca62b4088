#pragma once

#include <memory>
#include <string>

#include "backend/PortBackend.h"
#include "backend/ftdi/FtdiDevice.h"
#include "backend/ftdi/FtdiPortIo.h"
#include "backend/ftdi/FtdiSettings.h"
#include "backend/ftdi/FtdiStream.h"
#include "backend/ftdi/FtdiWireClock.h"

// The row "ftdi": an FTDI adapter in synchronous bit-bang as the parallel programmer. Opening
// the backend opens no adapter; claiming a port does.
class FtdiBackend final : public PortBackend {
 public:
  FtdiBackend(std::unique_ptr<FtdiDevice> device, std::unique_ptr<TimeSource> host,
              FtdiSettings settings)
      : host_(std::move(host)),
        device_(std::move(device)),
        stream_(*device_, *host_, settings.bytesPerSecond),
        clock_(stream_),
        io_(*device_, stream_, std::move(settings)) {}

  PortIo& Io() override { return io_; }
  TimeSource& Time() override { return clock_; }
  std::string ClaimFailure() const override { return io_.LastError(); }

  const FtdiStream& Stream() const { return stream_; }

 private:
  std::unique_ptr<TimeSource> host_;
  std::unique_ptr<FtdiDevice> device_;
  FtdiStream stream_;
  FtdiWireClock clock_;
  FtdiPortIo io_;  // last, so that its release still has the stream and the adapter
};
