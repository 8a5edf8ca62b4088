// After an erase: what it covers read back, every location blank but the calibration the
// family keeps through it.

#include "icsp/CProgrammer.h"

namespace {

constexpr int kIdToConfigIncrements = 3;  // from 0x2004 to 0x2007
constexpr int32_t kUserIdAddress = 0x2000;
constexpr int32_t kConfigWordAddress = 0x2007;

// The bulk erase of program memory leaves data EEPROM alone: the parts erased so have none.
bool ErasesData(EraseMethod method) {
  return method != EraseMethod::kBulkEraseProgram;
}

}  // namespace

AreaOutcome CProgrammer::FirstUnerased(const MemoryImage& image) {
  UseEntryOf(image.Family());
  if (const int32_t at = FirstUnerasedWord(image); at >= 0) {
    return {.area = MemoryArea::kProgram, .ok = false, .firstFail = at};
  }
  if (ErasesData(image.Family().erase)) {
    if (const int32_t at = FirstUnerasedByte(image); at >= 0) {
      return {.area = MemoryArea::kData, .ok = false, .firstFail = at};
    }
  }
  if (const int32_t at = FirstUnerasedConfig(image); at >= 0) {
    return {.area = MemoryArea::kConfig, .ok = false, .firstFail = at};
  }
  return {.area = MemoryArea::kProgram};
}

// OSCCAL went back after the erase and stays the chip's.
int32_t CProgrammer::FirstUnerasedWord(const MemoryImage& image) {
  const FamilyTraits& family = image.Family();
  const int32_t kept =
      family.calibration == CalibrationKind::kOsccalAndBandGap ? family.calibrationAddress : -1;
  return FirstReadWhere(kProgramWalk, image.ProgramWords(), [&](int i, uint16_t word) {
    return word != kProgramWalk.blank && i != kept;
  });
}

int32_t CProgrammer::FirstUnerasedByte(const MemoryImage& image) {
  if (image.DataBytes() == 0) return -1;
  return FirstReadWhere(kDataWalk, image.DataBytes(),
                        [&](int, uint16_t byte) { return byte != kDataWalk.blank; });
}

// The user IDs and configuration words in the bits they read back: the others are not there,
// or are the chip's own (the band-gap bits).
int32_t CProgrammer::FirstUnerasedConfig(const MemoryImage& image) {
  const FamilyTraits& family = image.Family();
  const auto blankIn = [](uint16_t read, uint16_t mask) {
    return (read & mask) == (0x3FFF & mask);
  };
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (int32_t k = 0; k < MemoryImage::kUserIdCount; ++k) {
    QueueRead(kProgramWalk);
    Inc();
  }
  for (int i = 0; i < kIdToConfigIncrements; ++i) Inc();
  for (int word = 0; word < image.ConfigWords(); ++word) {
    if (word > 0) Inc();
    QueueRead(kProgramWalk);
  }
  const std::span<const uint16_t> reads = port.TakeQueuedReads();
  port.ExitProgramMode();
  for (size_t k = 0; k < reads.size(); ++k) {
    const auto userId = static_cast<int32_t>(k);
    if (userId < MemoryImage::kUserIdCount) {
      if (!blankIn(reads[k], family.userIdVerifyMask)) return kUserIdAddress + userId;
      continue;
    }
    const auto word = static_cast<size_t>(userId - MemoryImage::kUserIdCount);
    if (!blankIn(reads[k], family.configVerifyMask[word])) {
      return kConfigWordAddress + static_cast<int32_t>(word);
    }
  }
  return -1;
}
