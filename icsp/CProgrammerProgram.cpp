// Program memory: word by word (families 0 to 4 and unknown ones), 32-word rows programmed
// four words at a time (family 5), groups of eight words (family 6).

#include "icsp/CProgrammer.h"
#include "icsp/ProgressMeter.h"

namespace {

constexpr int kRowWords5 = 32;
constexpr int kGroupWords5 = 4;
constexpr int kGroupWords6 = 8;

}  // namespace

bool CProgrammer::WriteVerifyProgram(int32_t mode, const MemoryImage& image) {
  const int32_t devType = image.Current().devType;
  if (devType == 5) return ProgramFamily5(mode, image);
  if (devType == 6) return ProgramFamily6(mode, image);

  firstFailProgram = -1;
  bool result = true;
  const uint8_t program =
      (devType == 1 || devType == 3) ? commands.CmdBeginEraseProgram : commands.CmdBeginProgramOnly;
  const int32_t waitTPROG = image.Current().waitTPROG;
  const int words = image.ProgramWords();
  ProgressMeter meter(progress_, ProgressArea::Program, words);
  port.EnterProgramMode();
  LoadProg(0x3FFF);
  for (int i = 0; i < words; ++i) {
    const uint16_t word = image.program[static_cast<size_t>(i)];
    if (Writing(mode)) {
      LoadProg(word);
      Command(program);
      Wait(waitTPROG);
    }
    Check(ReadProg(), word, i, result, &firstFailProgram);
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

bool CProgrammer::ProgramFamily5(int32_t mode, const MemoryImage& image) {
  firstFailProgram = -1;
  const int32_t waitTPROG = image.Current().waitTPROG;
  const int words = image.ProgramWords();
  const int rows = words / kRowWords5;  // whole rows only
  const int written = Writing(mode) ? rows * kRowWords5 : 0;
  ProgressMeter meter(progress_, ProgressArea::Program, written + words);
  if (Writing(mode)) {
    port.EnterProgramMode();
    LoadProg(0x3FFF);
    size_t next = 0;
    for (int r = 0; r < rows; ++r) {
      Cycle(commands.CmdBeginEraseProgram, waitTPROG, true);
      for (int g = 0; g < kRowWords5 / kGroupWords5; ++g) {
        for (int k = 0; k < kGroupWords5; ++k) {
          LoadProg(image.program[next++]);
          if (k < kGroupWords5 - 1) Inc();
          meter.Step();
        }
        Cycle(commands.CmdBeginProgramOnly, waitTPROG, true);
        if (g < kRowWords5 / kGroupWords5 - 1) Inc();
      }
      if (r < rows - 1) Inc();
    }
    port.ExitProgramMode();
  }
  return VerifyProgramPass(image, meter);
}

bool CProgrammer::ProgramFamily6(int32_t mode, const MemoryImage& image) {
  firstFailProgram = -1;
  const bool afterErase = mode == kWriteAfterErase;
  const uint8_t program = afterErase ? commands.CmdBeginProgramOnly : commands.CmdBeginEraseProgram;
  const int32_t wait = afterErase ? image.Current().waitTPROG : image.Current().waitTERA;
  const int words = image.ProgramWords();
  const int groups = words / kGroupWords6;  // whole groups only
  const int written = Writing(mode) ? groups * kGroupWords6 : 0;
  ProgressMeter meter(progress_, ProgressArea::Program, written + words);
  if (Writing(mode)) {
    port.EnterProgramMode();
    LoadProg(0x3FFF);
    size_t next = 0;
    for (int g = 0; g < groups; ++g) {
      for (int k = 0; k < kGroupWords6; ++k) {
        LoadProg(image.program[next++]);
        if (k < kGroupWords6 - 1) Inc();
        meter.Step();
      }
      Cycle(program, wait, afterErase);
      if (g < groups - 1) Inc();
    }
    port.ExitProgramMode();
  }
  return VerifyProgramPass(image, meter);
}
