#pragma once

#include "backend/ftdi/FtdiDevice.h"

struct ftdi_context;

// FtdiDevice on libftdi1. Opening detaches the kernel's ftdi_sio from the adapter's interface
// (libftdi's default), which gives its /dev/ttyUSB file up until the adapter is plugged in
// again. Closing leaves the adapter in bit-bang mode, so its pins keep the rest pattern: back
// in UART mode the FT232R would raise TXD and DTR, which may be VPP.
class LibFtdiDevice : public FtdiDevice {
 public:
  LibFtdiDevice() = default;
  ~LibFtdiDevice() override;
  LibFtdiDevice(const LibFtdiDevice&) = delete;
  LibFtdiDevice& operator=(const LibFtdiDevice&) = delete;

  bool Open(const FtdiSelector& selector, uint8_t outputs, int bytesPerSecond,
            std::string* error) override;
  void Close() override;
  bool Transfer(std::span<const uint8_t> out, std::span<uint8_t> in, std::string* error) override;

 private:
  bool OpenMatching(const FtdiSelector& selector, std::string* error);
  bool Fail(const char* step, std::string* error);

  ftdi_context* context_ = nullptr;
  bool open_ = false;
};
