#pragma once

#include <cstdint>

// How one configuration option's list index sits in the configuration word.
enum class OptionRule {
  kSingleBit,        // the index is bit `low`
  kField,            // the index is bits low+width-1 .. low
  kSplitOscillator,  // index bits 1-0 are word bits 1-0, index bit 2 is word bit 4
  kReplicatedField,  // read from the group at `low`, written into it and the group at `other`
  kSpreadBit,        // read from bit `low`; 0 clears, 1 sets every bit of `low`..`other`
};

struct OptionBits {
  OptionRule rule = OptionRule::kSingleBit;
  int low = 0;
  int width = 1;
  int other = 0;      // the second group's lowest bit, or the top bit of a spread range
  int spreadLow = 0;  // the lowest bit of a spread range

  static constexpr OptionBits Bit(int bit) { return {.rule = OptionRule::kSingleBit, .low = bit}; }
  static constexpr OptionBits Field(int low, int width) {
    return {.rule = OptionRule::kField, .low = low, .width = width};
  }
  static constexpr OptionBits SplitOscillator() {
    return {.rule = OptionRule::kSplitOscillator, .width = 3};
  }
  static constexpr OptionBits Replicated(int low, int width, int otherLow) {
    return {.rule = OptionRule::kReplicatedField, .low = low, .width = width, .other = otherLow};
  }
  static constexpr OptionBits Spread(int bit, int low, int high) {
    return {.rule = OptionRule::kSpreadBit, .low = bit, .other = high, .spreadLow = low};
  }
};

// The list index the word's bits give.
int DecodeOption(const OptionBits& bits, uint16_t word);
// The word bits the option owns; a rebuild clears them before encoding.
uint16_t OptionMask(const OptionBits& bits);
// The bits an index sets, within OptionMask.
uint16_t EncodeOption(const OptionBits& bits, int index);
