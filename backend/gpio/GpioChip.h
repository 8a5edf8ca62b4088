#pragma once

#include <span>
#include <string>

// The calls the GPIO backend makes of libgpiod, behind one seam so that the tests run the
// backend on made-up lines: one chip (/dev/gpiochipN), some of its lines requested as outputs
// and one as an input, all for this program alone until released.
class GpioChip {
 public:
  virtual ~GpioChip() = default;

  // Opens the chip by name ("gpiochip0"), path ("/dev/gpiochip0") or label. Drives nothing.
  virtual bool Open(const std::string& chip, std::string* error) = 0;
  // The lines the open chip has.
  virtual int LineCount() const = 0;
  // Requests `outputs` as outputs starting at `levels` (1 high) and `input` as an input.
  virtual bool Request(std::span<const unsigned> outputs, std::span<const int> levels,
                       unsigned input, std::string* error) = 0;
  // Sets the outputs, in the order they were requested.
  virtual bool Set(std::span<const int> levels, std::string* error) = 0;
  // The input's level: 0 or 1, -1 when it cannot be read.
  virtual int Get(std::string* error) = 0;
  // Gives the lines and the chip back; the lines keep their last levels.
  virtual void Release() = 0;
};
