// The configuration area: four user-ID words at 0x2000, the configuration word at 0x2007
// and, where the family has two, a second one at 0x2008. No failing index is recorded here.

#include "icsp/CProgrammer.h"

#include <algorithm>
#include "icsp/ProgressMeter.h"

namespace {

constexpr int kIdToConfigIncrements = 3;  // from 0x2004 to 0x2007

}  // namespace

bool CProgrammer::VerifyUserIds(const MemoryImage& image) {
  bool result = true;
  for (size_t k = 0; k < image.userId.size(); ++k) {
    CheckUserId(ReadProg(), image, k, result);
    Inc();
  }
  return result;
}

void CProgrammer::CheckUserId(uint16_t read, const MemoryImage& image, size_t k, bool& result) {
  const uint16_t mask = image.Family().userIdVerifyMask;
  Check(read & mask, image.userId[k] & mask, static_cast<int>(k), result, nullptr);
}

// From 0x2007: each configuration word written if the mode writes, then read back.
void CProgrammer::ConfigWordsAt2007(int32_t mode, const MemoryImage& image,
                                    const ProgrammingCycle& cycle, bool& result) {
  const FamilyTraits& family = image.Family();
  for (int word = 0; word < image.ConfigWords(); ++word) {
    if (word > 0) Inc();  // 0x2008
    const uint16_t value = ConfigWordFor(image, word, mode);
    if (Writing(mode)) {
      LoadProg(value);
      Run(cycle, image.Current());
    }
    const uint16_t read = ReadProg();
    const uint16_t mask = family.configVerifyMask[static_cast<size_t>(word)];
    Check(read & mask, value & mask, word, result, nullptr);
    // The band-gap bits must be back as they were before the erase.
    if (word == 0 && mode == kWriteAfterErase && calibration_.bandGap &&
        family.calibration == CalibrationKind::kOsccalAndBandGap) {
      Check(read & kBandGapBits, *calibration_.bandGap, word, result, nullptr);
    }
  }
}

bool CProgrammer::WriteVerifyConfig(int32_t mode, const MemoryImage& image) {
  UseEntryOf(image.Family());
  const AreaWriting& area = image.Family().config;
  if (area.layout == AreaLayout::kLatched) return ConfigLatched(mode, image, area);

  bool result = true;
  const ProgrammingCycle& cycle = CycleFor(area, mode);
  ProgressMeter meter(progress_, ProgressArea::Config, 1);
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (size_t k = 0; k < image.userId.size(); ++k) {
    if (Writing(mode)) {
      LoadProg(image.userId[k]);
      Run(cycle, image.Current());
    }
    CheckUserId(ReadProg(), image, k, result);
    Inc();
  }
  for (int i = 0; i < kIdToConfigIncrements; ++i) Inc();
  ConfigWordsAt2007(mode, image, cycle, result);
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
  bool result = VerifyUserIds(image);
  for (int i = 0; i < kIdToConfigIncrements; ++i) Inc();
  ConfigWordsAt2007(mode, image, cycle, result);
  port.ExitProgramMode();
  meter.Finish();
  return result;
}
