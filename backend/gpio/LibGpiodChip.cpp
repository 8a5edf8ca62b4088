#include "backend/gpio/LibGpiodChip.h"

#include <gpiod.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kConsumer = "tesvo";

std::string Reason(const char* step) {
  return std::string(step) + ": " + std::strerror(errno);
}

}  // namespace

LibGpiodChip::LibGpiodChip() : outputs_(new gpiod_line_bulk) {}

LibGpiodChip::~LibGpiodChip() {
  Release();
  delete outputs_;
}

bool LibGpiodChip::Open(const std::string& chip, std::string* error) {
  Release();
  chip_ = gpiod_chip_open_lookup(chip.c_str());
  if (chip_ != nullptr) return true;
  if (error != nullptr) *error = Reason("cannot open the GPIO chip");
  return false;
}

int LibGpiodChip::LineCount() const {
  return chip_ != nullptr ? static_cast<int>(gpiod_chip_num_lines(chip_)) : 0;
}

bool LibGpiodChip::Request(std::span<const unsigned> outputs, std::span<const int> levels,
                           unsigned input, std::string* error) {
  std::vector<unsigned> offsets(outputs.begin(), outputs.end());
  if (chip_ == nullptr ||
      gpiod_chip_get_lines(chip_, offsets.data(), static_cast<unsigned>(offsets.size()), outputs_) <
          0 ||
      gpiod_line_request_bulk_output(outputs_, kConsumer, levels.data()) < 0) {
    if (error != nullptr) *error = Reason("cannot have the output lines");
    return false;
  }
  outputsHeld_ = true;
  input_ = gpiod_chip_get_line(chip_, input);
  if (input_ != nullptr && gpiod_line_request_input(input_, kConsumer) == 0) return true;
  if (error != nullptr) *error = Reason("cannot have the input line");
  input_ = nullptr;
  return false;
}

bool LibGpiodChip::Set(std::span<const int> levels, std::string* error) {
  if (outputsHeld_ && gpiod_line_set_value_bulk(outputs_, levels.data()) == 0) return true;
  if (error != nullptr) *error = Reason("cannot set the lines");
  return false;
}

int LibGpiodChip::Get(std::string* error) {
  const int level = input_ != nullptr ? gpiod_line_get_value(input_) : -1;
  if (level < 0 && error != nullptr) *error = Reason("cannot read PGD in");
  return level;
}

void LibGpiodChip::Release() {
  if (input_ != nullptr) gpiod_line_release(input_);
  input_ = nullptr;
  if (outputsHeld_) gpiod_line_release_bulk(outputs_);
  outputsHeld_ = false;
  if (chip_ != nullptr) gpiod_chip_close(chip_);
  chip_ = nullptr;
}
