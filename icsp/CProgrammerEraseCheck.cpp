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
  return FirstWhere(&CProgrammer::LoadProg, image.ProgramWords(),
                    [&](int i) { return ReadProg() != 0x3FFF && i != kept; });
}

int32_t CProgrammer::FirstUnerasedByte(const MemoryImage& image) {
  if (image.DataBytes() == 0) return -1;
  return FirstWhere(&CProgrammer::LoadData, image.DataBytes(),
                    [&](int) { return ReadDataByte() != 0xFF; });
}

// The user IDs and configuration words in the bits they read back: the others are not there,
// or are the chip's own (the band-gap bits).
int32_t CProgrammer::FirstUnerasedConfig(const MemoryImage& image) {
  const FamilyTraits& family = image.Family();
  const auto blankIn = [](uint16_t read, uint16_t mask) {
    return (read & mask) == (0x3FFF & mask);
  };
  int32_t first = -1;
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (int32_t k = 0; k < MemoryImage::kUserIdCount; ++k) {
    if (!blankIn(ReadProg(), family.userIdVerifyMask) && first < 0) first = kUserIdAddress + k;
    Inc();
  }
  for (int i = 0; i < kIdToConfigIncrements; ++i) Inc();
  for (int word = 0; word < image.ConfigWords(); ++word) {
    if (word > 0) Inc();
    const uint16_t mask = family.configVerifyMask[static_cast<size_t>(word)];
    if (!blankIn(ReadProg(), mask) && first < 0) first = kConfigWordAddress + word;
  }
  port.ExitProgramMode();
  return first;
}
