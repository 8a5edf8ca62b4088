// Where the chip differs from what was to be written: the lowest location that holds another
// value, told apart from a misread of a noisy data line and from a chip that lost its supply.

#include <array>
#include <span>

#include "icsp/CProgrammer.h"

namespace {

// A location that reads otherwise is read this many times in all, and each of its bits is
// taken as most of the reads give it: a line that inverts one sample in a hundred then gets a
// bit of the majority wrong about once in three million.
constexpr int kMajorityReads = 7;

uint16_t BitwiseMajority(std::span<const uint16_t> reads) {
  uint16_t word = 0;
  for (int bit = 0; bit < 16; ++bit) {
    size_t ones = 0;
    for (const uint16_t read : reads) ones += (read >> bit) & 1u;
    if (ones * 2 > reads.size()) word = static_cast<uint16_t>(word | (1u << bit));
  }
  return word;
}

}  // namespace

bool CProgrammer::HoldsOtherwise(uint16_t (CProgrammer::*read)(), uint16_t expected) {
  std::array<uint16_t, kMajorityReads> reads{};
  reads[0] = (this->*read)();
  if (reads[0] == expected) return false;
  for (size_t k = 1; k < reads.size(); ++k) reads[k] = (this->*read)();
  return BitwiseMajority(reads) != expected;
}

int32_t CProgrammer::FirstWhere(Load load, int count, const std::function<bool(int)>& found) {
  int32_t first = -1;
  port.EnterProgramMode();
  (this->*load)(0x3FFF);
  for (int i = 0; i < count && first < 0; ++i) {
    if (found(i)) first = i;
    Inc();
  }
  port.ExitProgramMode();
  return first;
}

int32_t CProgrammer::FirstProgramDifference(const MemoryImage& image) {
  UseEntryOf(image.Family());
  const int unproven = port.UnprovenPasses();
  const int32_t first = FirstWhere(&CProgrammer::LoadProg, image.ProgramWords(), [&](int i) {
    bool compare = true;
    const uint16_t expected = ProgramWordFor(image, i, kVerifyOnly, &compare);
    return compare && HoldsOtherwise(&CProgrammer::ReadProg, expected);
  });
  // A chip whose supply failed inside the pass read as nobody driving the line from then on.
  return port.UnprovenPasses() == unproven ? first : -1;
}

int32_t CProgrammer::FirstDataDifference(const MemoryImage& image) {
  if (image.DataBytes() == 0) return -1;
  UseEntryOf(image.Family());
  const int unproven = port.UnprovenPasses();
  const int32_t first = FirstWhere(&CProgrammer::LoadData, image.DataBytes(), [&](int i) {
    return HoldsOtherwise(&CProgrammer::ReadDataByte, image.data[static_cast<size_t>(i)]);
  });
  // A chip whose supply failed inside the pass read as nobody driving the line from then on.
  return port.UnprovenPasses() == unproven ? first : -1;
}
