// The configuration area: four user-ID words at 0x2000, the configuration word at 0x2007
// and, where the family has two, a second one at 0x2008. No failing index is recorded here.

#include "icsp/CProgrammer.h"

#include <algorithm>
#include "icsp/ProgressMeter.h"

namespace {

constexpr int kIdToConfigIncrements = 3;  // from 0x2004 to 0x2007

}  // namespace

// From 0x2007: each configuration word written if the mode writes, then its read queued.
void CProgrammer::ConfigWordsAt2007(int32_t mode, const MemoryImage& image,
                                    const ProgrammingCycle& cycle) {
  for (int word = 0; word < image.ConfigWords(); ++word) {
    if (word > 0) Inc();  // 0x2008
    if (Writing(mode)) {
      LoadProg(ConfigWordFor(image, word, mode));
      Run(cycle, image.Current());
    }
    QueueRead(kProgramWalk);
  }
}

bool CProgrammer::CheckConfigReads(int32_t mode, const MemoryImage& image) {
  const FamilyTraits& family = image.Family();
  const std::span<const uint16_t> reads = port.TakeQueuedReads();
  const std::span<const uint16_t> userIds = reads.first(image.userId.size());
  bool result = true;
  for (size_t k = 0; k < userIds.size(); ++k) {
    const uint16_t mask = family.userIdVerifyMask;
    Check(userIds[k] & mask, image.userId[k] & mask, static_cast<int>(k), result, nullptr);
  }
  const std::span<const uint16_t> words = reads.subspan(userIds.size());
  for (size_t w = 0; w < words.size(); ++w) {
    const int word = static_cast<int>(w);
    const uint16_t value = ConfigWordFor(image, word, mode);
    const uint16_t mask = family.configVerifyMask[w];
    Check(words[w] & mask, value & mask, word, result, nullptr);
    // The band-gap bits must be back as they were before the erase.
    if (word == 0 && mode == kWriteAfterErase && calibration_.bandGap &&
        family.calibration == CalibrationKind::kOsccalAndBandGap) {
      Check(words[w] & kBandGapBits, *calibration_.bandGap, word, result, nullptr);
    }
  }
  return result;
}

bool CProgrammer::WriteVerifyConfig(int32_t mode, const MemoryImage& image) {
  UseEntryOf(image.Family());
  const AreaWriting& area = image.Family().config;
  if (area.layout == AreaLayout::kLatched) return ConfigLatched(mode, image, area);

  const ProgrammingCycle& cycle = CycleFor(area, mode);
  ProgressMeter meter(progress_, ProgressArea::Config, 1);
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (const uint16_t userId : image.userId) {
    if (Writing(mode)) {
      LoadProg(userId);
      Run(cycle, image.Current());
    }
    QueueRead(kProgramWalk);
    Inc();
  }
  for (int i = 0; i < kIdToConfigIncrements; ++i) Inc();
  ConfigWordsAt2007(mode, image, cycle);
  const bool result = CheckConfigReads(mode, image);
  port.ExitProgramMode();
  meter.Finish();
  return result;
}

// The user IDs go into latches of the family's size (one latch of four on most), erased
// first where the family erases rows; the configuration words are programmed one by one.
bool CProgrammer::ConfigLatched(int32_t mode, const MemoryImage& image, const AreaWriting& area) {
  const ProgrammingCycle& cycle = CycleFor(area, mode);
  ProgressMeter meter(progress_, ProgressArea::Config, 1);
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  if (Writing(mode)) {
    if (area.rowErase) Run(*area.rowErase, image.Current());
    const size_t latch = static_cast<size_t>(std::max(area.latchWords, 1));
    for (size_t k = 0; k < image.userId.size(); ++k) {
      LoadProg(image.userId[k]);
      if ((k + 1) % latch == 0 || k + 1 == image.userId.size()) Run(cycle, image.Current());
      if (k + 1 < image.userId.size()) Inc();
    }
  }
  LoadConfig(0x3FFF);  // back to 0x2000
  for (size_t k = 0; k < image.userId.size(); ++k) {
    QueueRead(kProgramWalk);
    Inc();
  }
  for (int i = 0; i < kIdToConfigIncrements; ++i) Inc();
  ConfigWordsAt2007(mode, image, cycle);
  const bool result = CheckConfigReads(mode, image);
  port.ExitProgramMode();
  meter.Finish();
  return result;
}
