#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "backend/ftdi/FtdiSelector.h"

// The calls the FTDI backend makes of libftdi, behind one seam so that the tests run the
// backend on a made-up adapter. Synchronous bit-bang: every byte written sets the output
// pins for one tick of the bit-bang clock, and the adapter samples all eight pins once per
// byte, just before that byte takes effect, so the samples come back one byte behind.
class FtdiDevice {
 public:
  virtual ~FtdiDevice() = default;

  // Opens the adapter `selector` names (taking it from the kernel's ftdi_sio where that holds
  // it), puts it in synchronous bit-bang with `outputs` as its output pins, `bytesPerSecond`
  // bytes a second. False, with `error` set, when any step fails; nothing is open then.
  virtual bool Open(const FtdiSelector& selector, uint8_t outputs, int bytesPerSecond,
                    std::string* error) = 0;
  // Lets go of the adapter; its pins keep the last byte written.
  virtual void Close() = 0;
  // Writes `out` as one USB transfer and returns the pins sampled for each byte in `in`
  // (as long as `out`). False, with `error` set, when the adapter does not take or give
  // them all.
  virtual bool Transfer(std::span<const uint8_t> out, std::span<uint8_t> in,
                        std::string* error) = 0;
};
