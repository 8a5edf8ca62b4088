/*
 * Holds the programming traits of the chip families in one table built at compile time. Commands
 * and Ms turn readable lists and milliseconds into the stored bit masks and nanoseconds. FamilyOf
 * uses the enum value directly as the index, so the rows must follow the order of ChipFamily,
 * which the static assertions enforce.
 */
#include "sim/chip/Family.h"

#include <array>

namespace {

// Sets bit n for code n, so {0, 1, 3} gives binary 1011, or 0x0B. Codes must lie in 0 to 31 to fit
// the 32 bits; a larger one in the constexpr table does not compile. A code listed twice changes
// nothing.
constexpr uint32_t Commands(std::initializer_list<uint8_t> codes) {
  uint32_t set = 0;
  for (uint8_t code : codes) set |= uint32_t{1} << code;
  return set;
}

// Takes a double so that the table can hold fractions of a millisecond: Ms(2.5) is 2,500,000 ns.
// Anything below a nanosecond is cut off, not rounded.
constexpr int64_t Ms(double ms) {
  return static_cast<int64_t>(ms * 1'000'000);
}

using K = CycleKind;

// Minimum cycle times: the typical figure of the programming datasheet where one is
// known, otherwise the shortest wait that the established programmers use (sim/CHIPS.md).
constexpr std::array kFamilies = {
    FamilySpec{ChipFamily::kF84,
               "16F84",
               Commands({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 24}),
               1,
               0,
               {K::kEraseWrite, Ms(8)},
               {K::kEraseWrite, Ms(8)},
               {K::kProgramOnly, Ms(4)},
               {K::kProgramOnly, Ms(4)},
               Ms(10),
               Ms(10),
               0,
               true,
               ProtectionScheme::kAllBits13To4,
               false,
               false},
    FamilySpec{ChipFamily::kF62x,
               "16F62x",
               Commands({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 24}),
               1,
               0,
               {K::kEraseWrite, Ms(8)},
               {K::kEraseWrite, Ms(8)},
               {K::kProgramOnly, Ms(4)},
               {K::kProgramOnly, Ms(4)},
               Ms(10),
               Ms(5),
               0,
               true,
               ProtectionScheme::kPairs62x,
               true,
               true},
    FamilySpec{ChipFamily::kF62xA,
               "16F62xA",
               Commands({0, 2, 3, 4, 5, 6, 8, 9, 11}),
               1,
               0,
               {K::kProgramOnly, Ms(2.5)},
               {K::kEraseWrite, Ms(6)},
               {},
               {},
               0,
               Ms(6),
               0,
               false,
               ProtectionScheme::kBit13,
               true,
               true},
    FamilySpec{ChipFamily::kF87x,
               "16F87x",
               Commands({0, 1, 2, 3, 4, 5, 6, 7, 8, 24}),
               1,
               0,
               {K::kEraseWrite, Ms(4)},
               {K::kEraseWrite, Ms(4)},
               {K::kProgramOnly, Ms(2)},
               {K::kProgramOnly, Ms(2)},
               Ms(4),
               0,
               0,
               false,
               ProtectionScheme::kPairs87x,
               true,
               false},
    FamilySpec{ChipFamily::kF87xA,
               "16F87xA",
               Commands({0, 2, 3, 4, 5, 6, 8, 9, 11, 23, 24, 31}),
               8,
               0,
               {K::kEraseWrite, Ms(4)},
               {K::kEraseWrite, Ms(4)},
               {K::kProgramOnly, Ms(1)},
               {K::kProgramOnly, Ms(1)},
               0,
               Ms(8),
               Ms(8),
               false,
               ProtectionScheme::kBit13,
               true,
               false},
    FamilySpec{ChipFamily::kF8788,
               "16F87/88",
               Commands({0, 2, 3, 4, 5, 6, 8, 9, 11, 23, 24, 31}),
               4,
               32,
               {K::kRowErase, Ms(1)},
               {K::kRowErase, Ms(1)},
               {K::kProgramOnly, Ms(1)},
               {K::kProgramOnly, Ms(1)},
               0,
               Ms(8),
               Ms(8),
               true,
               ProtectionScheme::kBit13,
               true,
               true},
};

// Row i has to carry the family whose enum value is i. Two swapped rows would otherwise still
// compile and give each family the other's commands and cycle times.
constexpr bool InFamilyOrder() {
  for (size_t i = 0; i < kFamilies.size(); ++i) {
    if (static_cast<size_t>(kFamilies[i].family) != i) return false;
  }
  return true;
}
static_assert(InFamilyOrder(), "the table is indexed by ChipFamily");
// The order check alone would accept a table that lacks its last rows, so the row count is tied to
// kF8788. A family added after kF8788 needs its row and this line changed together.
static_assert(kFamilies.size() == static_cast<size_t>(ChipFamily::kF8788) + 1);

}  // namespace

// The index is not checked, so `family` must be one of the enumerators that has a row. The
// reference points into a table with static storage, so callers may keep it for the whole run.
const FamilySpec& FamilyOf(ChipFamily family) {
  return kFamilies[static_cast<size_t>(family)];
}
