// Where the chip differs from what was to be written: the lowest location that holds another
// value, told apart from a misread of a noisy data line and from a chip that lost its supply.

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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

// The first reads are queued as the other passes queue theirs, and the last one queued stays
// at the address until its word is known. The locations of a batch that read otherwise are
// read again where they are, their reads queued together, and hold otherwise where the
// bitwise majority of all their reads does: where the port answers at once that is the one
// location just read, before its increment. Where a batch found them further back, the pass
// enters programming mode once more and walks to them, once a batch, then on to its end.
int32_t CProgrammer::FirstHeldOtherwise(
    const AreaWalk& walk, int count, const std::function<std::optional<uint16_t>(int)>& expected) {
  struct Differing {
    size_t location;
    uint16_t read;
    uint16_t expected;
  };
  constexpr size_t kMoreReads = kMajorityReads - 1;
  const auto locations = static_cast<size_t>(std::max(count, 0));
  size_t at = 0;  // the location at the address
  const auto moveTo = [&](size_t location) {
    if (location < at) {
      port.ExitProgramMode();
      port.EnterProgramMode();
      (this->*walk.load)(0x3FFF);
      at = 0;
    }
    for (; at < location; ++at) Inc();
  };
  const auto masked = [&](uint16_t read) { return static_cast<uint16_t>(read & walk.readMask); };
  std::vector<size_t> queuedAt;
  std::vector<Differing> differing;
  int32_t first = -1;
  port.EnterProgramMode();
  (this->*walk.load)(0x3FFF);
  for (; at < locations && first < 0; ++at) {
    if (expected(static_cast<int>(at))) {
      QueueRead(walk);
      queuedAt.push_back(at);
    }
    if (queuedAt.empty() || (!port.QueuedReadsDue() && at + 1 < locations)) {
      Inc();
      continue;
    }
    const std::span<const uint16_t> reads = port.TakeQueuedReads();
    differing.clear();
    for (size_t k = 0; k < reads.size(); ++k) {
      const uint16_t wanted = *expected(static_cast<int>(queuedAt[k]));
      if (masked(reads[k]) != wanted) {
        differing.push_back(
            {.location = queuedAt[k], .read = masked(reads[k]), .expected = wanted});
      }
    }
    queuedAt.clear();
    const size_t end = at;
    for (const Differing& cell : differing) {
      moveTo(cell.location);
      for (size_t k = 0; k < kMoreReads; ++k) QueueRead(walk);
    }
    const std::span<const uint16_t> more = port.TakeQueuedReads();
    for (size_t d = 0; d < differing.size() && first < 0; ++d) {
      std::array<uint16_t, kMajorityReads> all{};
      all[0] = differing[d].read;
      for (size_t k = 0; k < kMoreReads; ++k) all[k + 1] = masked(more[d * kMoreReads + k]);
      if (BitwiseMajority(all) != differing[d].expected) {
        first = static_cast<int32_t>(differing[d].location);
      }
    }
    if (first < 0) moveTo(end);
    Inc();
  }
  port.ExitProgramMode();
  return first;
}

int32_t CProgrammer::FirstProgramDifference(const MemoryImage& image) {
  UseEntryOf(image.Family());
  const int unproven = port.UnprovenPasses();
  const int32_t first =
      FirstHeldOtherwise(kProgramWalk, image.ProgramWords(), [&](int i) -> std::optional<uint16_t> {
        bool compare = true;
        const uint16_t expected = ProgramWordFor(image, i, kVerifyOnly, &compare);
        if (!compare) return std::nullopt;
        return expected;
      });
  // A chip whose supply failed inside the pass read as nobody driving the line from then on.
  return port.UnprovenPasses() == unproven ? first : -1;
}

int32_t CProgrammer::FirstDataDifference(const MemoryImage& image) {
  if (image.DataBytes() == 0) return -1;
  UseEntryOf(image.Family());
  const int unproven = port.UnprovenPasses();
  const int32_t first = FirstHeldOtherwise(kDataWalk, image.DataBytes(), [&](int i) {
    return std::optional<uint16_t>(image.data[static_cast<size_t>(i)]);
  });
  // A chip whose supply failed inside the pass read as nobody driving the line from then on.
  return port.UnprovenPasses() == unproven ? first : -1;
}
