#include "image/OptionRule.h"

namespace {

uint16_t Ones(int low, int width) {
  return static_cast<uint16_t>(((1u << width) - 1u) << low);
}

uint16_t Range(int low, int high) {
  return Ones(low, high - low + 1);
}

}  // namespace

int DecodeOption(const OptionBits& bits, uint16_t word) {
  switch (bits.rule) {
    case OptionRule::kSingleBit:
    case OptionRule::kField:
    case OptionRule::kReplicatedField:
    case OptionRule::kSpreadBit:
      return (word >> bits.low) & ((1 << bits.width) - 1);
    case OptionRule::kSplitOscillator:
      return (word & 0x3) | ((word >> 2) & 0x4);
  }
  return 0;
}

uint16_t OptionMask(const OptionBits& bits) {
  switch (bits.rule) {
    case OptionRule::kSingleBit:
    case OptionRule::kField:
      return Ones(bits.low, bits.width);
    case OptionRule::kSplitOscillator:
      return 0x0013;
    case OptionRule::kReplicatedField:
      return Ones(bits.low, bits.width) | Ones(bits.other, bits.width);
    case OptionRule::kSpreadBit:
      return Range(bits.spreadLow, bits.other);
  }
  return 0;
}

uint16_t EncodeOption(const OptionBits& bits, int index) {
  const auto value = static_cast<unsigned>(index);
  switch (bits.rule) {
    case OptionRule::kSingleBit:
    case OptionRule::kField:
      return static_cast<uint16_t>((value << bits.low) & OptionMask(bits));
    case OptionRule::kSplitOscillator:
      return static_cast<uint16_t>((value & 0x3) | ((value & 0x4) << 2));
    case OptionRule::kReplicatedField:
      return static_cast<uint16_t>(((value << bits.low) | (value << bits.other)) &
                                   OptionMask(bits));
    case OptionRule::kSpreadBit:
      return (value & 1) != 0 ? OptionMask(bits) : 0;
  }
  return 0;
}
