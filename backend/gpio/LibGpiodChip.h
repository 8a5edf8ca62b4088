#pragma once

#include "backend/gpio/GpioChip.h"

struct gpiod_chip;
struct gpiod_line;
struct gpiod_line_bulk;

// GpioChip on libgpiod 1.6 (Debian 12), the consumer named "tesvo".
class LibGpiodChip : public GpioChip {
 public:
  LibGpiodChip();
  ~LibGpiodChip() override;
  LibGpiodChip(const LibGpiodChip&) = delete;
  LibGpiodChip& operator=(const LibGpiodChip&) = delete;

  bool Open(const std::string& chip, std::string* error) override;
  int LineCount() const override;
  bool Request(std::span<const unsigned> outputs, std::span<const int> levels, unsigned input,
               std::string* error) override;
  bool Set(std::span<const int> levels, std::string* error) override;
  int Get(std::string* error) override;
  void Release() override;

 private:
  gpiod_chip* chip_ = nullptr;
  gpiod_line_bulk* outputs_;
  gpiod_line* input_ = nullptr;
  bool outputsHeld_ = false;
};
