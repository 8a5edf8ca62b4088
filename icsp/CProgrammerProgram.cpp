// Program memory: word by word, or latched in whole blocks as the family's traits say.

#include "icsp/CProgrammer.h"
#include "icsp/ProgressMeter.h"

bool CProgrammer::WriteVerifyProgram(int32_t mode, const MemoryImage& image) {
  UseEntryOf(image.Family());
  return WriteVerifyArea(mode, image.Family().program, kProgramWalk, ProgramCells(image, mode),
                         image.Current(), ProgressArea::Program, firstFailProgram);
}

CProgrammer::AreaCells CProgrammer::ProgramCells(const MemoryImage& image, int32_t mode) const {
  AreaCells cells{.words = std::vector<uint16_t>(static_cast<size_t>(image.ProgramWords()))};
  for (size_t i = 0; i < cells.words.size(); ++i) {
    bool compare = true;
    cells.words[i] = ProgramWordFor(image, static_cast<int>(i), mode, &compare);
    if (!compare) cells.uncompared = static_cast<int32_t>(i);
  }
  return cells;
}

void CProgrammer::ReadProgram(MemoryImage& image) {
  UseEntryOf(image.Family());
  const int words = image.ProgramWords();
  ProgressMeter meter(progress_, ProgressArea::Program, words);
  ReadPass(kProgramWalk, std::span(image.program).first(static_cast<size_t>(words)), meter);
  const FamilyTraits& family = image.Family();
  if (family.calibration == CalibrationKind::kOsccalAndBandGap &&
      family.calibrationAddress < words) {
    calibration_.osccal = image.program[static_cast<size_t>(family.calibrationAddress)];
  }
}
