// Program memory: word by word, or latched in whole blocks as the family's traits say.

#include "icsp/CProgrammer.h"
#include "icsp/ProgressMeter.h"

bool CProgrammer::WriteVerifyProgram(int32_t mode, const MemoryImage& image) {
  UseEntryOf(image.Family());
  const AreaWriting& area = image.Family().program;
  if (area.layout == AreaLayout::kLatched) return ProgramLatched(mode, image, area);

  firstFailProgram = -1;
  bool result = true;
  const ProgrammingCycle& cycle = CycleFor(area, mode);
  const int words = image.ProgramWords();
  ProgressMeter meter(progress_, ProgressArea::Program, words);
  port.EnterProgramMode();
  LoadProg(0x3FFF);
  for (int i = 0; i < words; ++i) {
    bool compare = true;
    const uint16_t word = ProgramWordFor(image, i, mode, &compare);
    if (Writing(mode)) {
      LoadProg(word);
      Run(cycle, image.Current());
    }
    const uint16_t read = ReadProg();
    if (compare) Check(read, word, i, result, &firstFailProgram);
    Inc();
    meter.Step();
  }
  port.ExitProgramMode();
  return result;
}

bool CProgrammer::VerifyProgramPass(const MemoryImage& image, ProgressMeter& meter) {
  bool result = true;
  port.EnterProgramMode();
  LoadProg(0x3FFF);
  const int words = image.ProgramWords();
  for (int i = 0; i < words; ++i) {
    Check(ReadProg(), image.program[static_cast<size_t>(i)], i, result, &firstFailProgram);
    Inc();
    meter.Step();
  }
  port.ExitProgramMode();
  return result;
}

bool CProgrammer::ProgramLatched(int32_t mode, const MemoryImage& image, const AreaWriting& area) {
  firstFailProgram = -1;
  const int words = image.ProgramWords();
  const int written = Writing(mode) ? area.WholeBlocks(words) : 0;
  ProgressMeter meter(progress_, ProgressArea::Program, written + words);
  if (Writing(mode)) {
    WriteLatchedPass(area, CycleFor(area, mode), image.Current(),
                     std::span(image.program).first(static_cast<size_t>(written)),
                     &CProgrammer::LoadProg, meter);
  }
  return VerifyProgramPass(image, meter);
}
