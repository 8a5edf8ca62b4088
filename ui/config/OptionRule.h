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

  static constexpr OptionBits Bit(int bit) { return {OptionRule::kSingleBit, bit, 1, 0, 0}; }
  static constexpr OptionBits Field(int low, int width) {
    return {OptionRule::kField, low, width, 0, 0};
  }
  static constexpr OptionBits SplitOscillator() {
    return {OptionRule::kSplitOscillator, 0, 3, 0, 0};
  }
  static constexpr OptionBits Replicated(int low, int width, int otherLow) {
    return {OptionRule::kReplicatedField, low, width, otherLow, 0};
  }
  static constexpr OptionBits Spread(int bit, int low, int high) {
    return {OptionRule::kSpreadBit, bit, 1, high, low};
  }
};

// The list index the word's bits give.
int DecodeOption(const OptionBits& bits, uint16_t word);
// The word bits the option owns; a rebuild clears them before encoding.
uint16_t OptionMask(const OptionBits& bits);
// The bits an index sets, within OptionMask.
uint16_t EncodeOption(const OptionBits& bits, int index);
