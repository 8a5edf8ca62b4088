// The chip's factory calibration: read twice before an erase, put back after it and read
// back, and kept out of what a file would write over it.

#include "icsp/CProgrammer.h"

namespace {

constexpr int kIncrementsToConfigWord = 7;  // 0x2000 to 0x2007
constexpr uint32_t kConfigSpace = 0x2000;
constexpr uint16_t kBlankWord = 0x3FFF;

std::optional<uint16_t> AgreedValue(const CalibrationReads& reads) {
  if (!reads.Agree()) return std::nullopt;
  return reads.first;
}

}  // namespace

uint16_t CProgrammer::ReadOsccalWord(const FamilyTraits& family) {
  port.EnterProgramMode();
  LoadProg(kBlankWord);
  for (int32_t i = 0; i < family.calibrationAddress; ++i) Inc();
  const uint16_t word = ReadProg();
  port.ExitProgramMode();
  return word;
}

uint16_t CProgrammer::ReadBandGapBits() {
  port.EnterProgramMode();
  LoadConfig(kBlankWord);
  for (int i = 0; i < kIncrementsToConfigWord; ++i) Inc();
  const uint16_t bits = static_cast<uint16_t>(ReadProg() & kBandGapBits);
  port.ExitProgramMode();
  return bits;
}

std::vector<uint16_t> CProgrammer::ReadCalibrationWords(const FamilyTraits& family) {
  std::vector<uint16_t> words;
  port.EnterProgramMode();
  LoadConfig(kBlankWord);
  for (uint32_t a = kConfigSpace; a < static_cast<uint32_t>(family.calibrationAddress); ++a) Inc();
  for (int k = 0; k < family.calibrationWords; ++k) {
    if (k > 0) Inc();
    words.push_back(ReadProg());
  }
  port.ExitProgramMode();
  return words;
}

void CProgrammer::ReadCalibration(const FamilyTraits& family) {
  if (family.calibration == CalibrationKind::kWords)
    calibration_.words = ReadCalibrationWords(family);
}

// Each value in passes of its own, all of them twice: a disturbed read, or a supply that
// fails inside one pass, gives two different values, and nothing is taken from them.
void CProgrammer::ReadCalibrationTwice(const FamilyTraits& family) {
  calibration_ = ChipCalibration();
  switch (family.calibration) {
    case CalibrationKind::kNone:
      return;
    case CalibrationKind::kOsccalAndBandGap: {
      CalibrationReads osccal{.first = ReadOsccalWord(family)};
      CalibrationReads bandGap{.first = ReadBandGapBits()};
      osccal.second = ReadOsccalWord(family);
      bandGap.second = ReadBandGapBits();
      calibration_.osccalReads = osccal;
      calibration_.bandGapReads = bandGap;
      calibration_.osccal = AgreedValue(osccal);
      calibration_.bandGap = AgreedValue(bandGap);
      return;
    }
    case CalibrationKind::kWords: {
      const std::vector<uint16_t> first = ReadCalibrationWords(family);
      if (ReadCalibrationWords(family) == first) calibration_.words = first;
      return;
    }
  }
}

// Program memory and the configuration word are blank after the bulk erase, so one
// programming cycle each puts a value back; each is read back in its own pass afterwards. A
// value not known (or an OSCCAL that is no RETLW) is left blank. What the chip then holds
// becomes the calibration the writes after the erase keep. Each cycle is the one the write
// after the erase gives a program word and the configuration word, with the row's wait for it.
bool CProgrammer::RestoreOsccalAndBandGap(const FamilyTraits& family, const DeviceInfo& device,
                                          const ChipCalibration& keep) {
  const bool osccal = keep.osccal && IsRetlw(*keep.osccal);
  if (osccal) {
    port.EnterProgramMode();
    LoadProg(kBlankWord);
    for (int32_t i = 0; i < family.calibrationAddress; ++i) Inc();
    LoadProg(*keep.osccal);
    Run(family.program.afterErase, device);
    port.ExitProgramMode();
  }
  if (keep.bandGap) {
    port.EnterProgramMode();
    LoadConfig(kBlankWord);
    for (int i = 0; i < kIncrementsToConfigWord; ++i) Inc();
    LoadProg(static_cast<uint16_t>((kBlankWord & ~kBandGapBits) | *keep.bandGap));
    Run(family.config.afterErase, device);
    port.ExitProgramMode();
  }
  const uint16_t osccalWanted = osccal ? *keep.osccal : kBlankWord;
  const uint16_t bandGapWanted = keep.bandGap ? *keep.bandGap : kBandGapBits;
  // One disturbed read-back is not yet a value lost: it must read wrong twice.
  uint16_t osccalNow = ReadOsccalWord(family);
  if (osccalNow != osccalWanted) osccalNow = ReadOsccalWord(family);
  uint16_t bandGapNow = ReadBandGapBits();
  if (bandGapNow != bandGapWanted) bandGapNow = ReadBandGapBits();
  calibration_ = ChipCalibration();
  calibration_.osccal = osccalNow;
  calibration_.bandGap = bandGapNow;
  return osccalNow == osccalWanted && bandGapNow == bandGapWanted;
}

// Right after an erase the saved OSCCAL goes back in its place and is verified; otherwise the
// word is left as the chip has it (a blank load programs nothing) and not compared.
uint16_t CProgrammer::ProgramWordFor(const MemoryImage& image, int index, int32_t mode,
                                     bool* compare) const {
  const FamilyTraits& family = image.Family();
  *compare = true;
  if (family.calibration != CalibrationKind::kOsccalAndBandGap ||
      index != family.calibrationAddress) {
    return image.program[static_cast<size_t>(index)];
  }
  if (mode == kWriteAfterErase && calibration_.osccal) return *calibration_.osccal;
  *compare = false;
  return kBlankWord;
}

// The band-gap bits are written as saved right after an erase, and as ones (which program
// nothing) otherwise.
uint16_t CProgrammer::ConfigWordFor(const MemoryImage& image, int word, int32_t mode) const {
  const uint16_t value = image.config[static_cast<size_t>(word)];
  if (word != 0 || image.Family().calibration != CalibrationKind::kOsccalAndBandGap) return value;
  const uint16_t bandGap =
      mode == kWriteAfterErase && calibration_.bandGap ? *calibration_.bandGap : kBandGapBits;
  return static_cast<uint16_t>((value & ~kBandGapBits) | bandGap);
}

const ChipCalibration& CProgrammer::ReadCalibrationOf(const DeviceInfo& device) {
  const FamilyTraits& family = FamilyTraitsOf(device.devType);
  UseEntryOf(family);
  ReadCalibrationTwice(family);
  return calibration_;
}

bool CProgrammer::WriteOsccal(const DeviceInfo& device, uint16_t osccal, bool overwrite) {
  const FamilyTraits& family = FamilyTraitsOf(device.devType);
  if (family.calibration != CalibrationKind::kOsccalAndBandGap || !IsRetlw(osccal)) return false;
  UseEntryOf(family);
  const uint16_t before = ReadOsccalWord(family);
  if (before == osccal) {
    calibration_.osccal = before;
    return true;
  }
  if (before != kBlankWord) {
    // A programming cycle only clears bits, so a word that is there goes only with the whole
    // chip; the band-gap bits go back with the new OSCCAL, and must be known for that.
    calibration_.osccal = before;
    if (!overwrite) return false;
    ReadCalibrationTwice(family);
    if (!calibration_.bandGap) return false;
    ChipCalibration keep = calibration_;
    keep.osccal = osccal;
    return EraseDevice(device, keep);
  }
  port.EnterProgramMode();
  LoadProg(kBlankWord);
  for (int32_t i = 0; i < family.calibrationAddress; ++i) Inc();
  LoadProg(osccal);
  Command(commands.CmdBeginEraseProgram);
  Wait(device.waitTPROG);
  port.ExitProgramMode();
  const uint16_t after = ReadOsccalWord(family);
  calibration_.osccal = after;
  return after == osccal;
}
