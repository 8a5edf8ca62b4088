// The configuration area: four user-ID words at 0x2000, the configuration word at 0x2007
// and, for family 5, a second one at 0x2008. No failing index is recorded here.

#include "icsp/CProgrammer.h"
#include "icsp/ProgressMeter.h"

namespace {

constexpr int kIdToConfigIncrements = 3;  // from 0x2004 to 0x2007

}  // namespace

bool CProgrammer::VerifyUserIds(const MemoryImage& image) {
  bool result = true;
  for (size_t k = 0; k < image.userId.size(); ++k) {
    Check(ReadProg(), image.userId[k], static_cast<int>(k), result, nullptr);
    Inc();
  }
  return result;
}

bool CProgrammer::WriteVerifyConfig(int32_t mode, const MemoryImage& image) {
  const int32_t devType = image.Current().devType;
  if (devType == 5) return ConfigFamily5(mode, image);
  if (devType == 6) return ConfigFamily6(mode, image);

  bool result = true;
  const uint8_t program =
      (devType == 1 || devType == 3) ? commands.CmdBeginEraseProgram : commands.CmdBeginProgramOnly;
  const int32_t waitTPROG = image.Current().waitTPROG;
  ProgressMeter meter(progress_, ProgressArea::Config, 1);
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (size_t k = 0; k < image.userId.size(); ++k) {
    if (Writing(mode)) {
      LoadProg(image.userId[k]);
      Command(program);
      Wait(waitTPROG);
    }
    Check(ReadProg(), image.userId[k], static_cast<int>(k), result, nullptr);
    Inc();
  }
  for (int i = 0; i < kIdToConfigIncrements; ++i) Inc();
  if (Writing(mode)) {
    LoadProg(image.config[0]);
    Command(program);
    Wait(waitTPROG);
  }
  Check(ReadProg(), image.config[0], 0, result, nullptr);
  port.ExitProgramMode();
  meter.Finish();
  return result;
}

bool CProgrammer::ConfigFamily5(int32_t mode, const MemoryImage& image) {
  const int32_t waitTPROG = image.Current().waitTPROG;
  ProgressMeter meter(progress_, ProgressArea::Config, 1);
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  if (Writing(mode)) {
    Cycle(commands.CmdBeginEraseProgram, waitTPROG, true);
    for (size_t k = 0; k < image.userId.size(); ++k) {
      LoadProg(image.userId[k]);
      if (k + 1 < image.userId.size()) Inc();
    }
    Cycle(commands.CmdBeginProgramOnly, waitTPROG, true);
  }
  LoadConfig(0x3FFF);  // back to 0x2000
  bool result = VerifyUserIds(image);
  for (int i = 0; i < kIdToConfigIncrements; ++i) Inc();
  for (int word = 0; word < 2; ++word) {
    if (word > 0) Inc();  // 0x2008
    if (Writing(mode)) {
      LoadProg(image.config[static_cast<size_t>(word)]);
      Cycle(commands.CmdBeginProgramOnly, waitTPROG, true);
    }
    Check(ReadProg(), image.config[static_cast<size_t>(word)], word, result, nullptr);
  }
  port.ExitProgramMode();
  meter.Finish();
  return result;
}

bool CProgrammer::ConfigFamily6(int32_t mode, const MemoryImage& image) {
  const bool afterErase = mode == kWriteAfterErase;
  const uint8_t program = afterErase ? commands.CmdBeginProgramOnly : commands.CmdBeginEraseProgram;
  const int32_t wait = afterErase ? image.Current().waitTPROG : image.Current().waitTERA;
  ProgressMeter meter(progress_, ProgressArea::Config, 1);
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  if (Writing(mode)) {
    for (size_t k = 0; k < image.userId.size(); ++k) {
      LoadProg(image.userId[k]);
      if (k + 1 < image.userId.size()) Inc();
    }
    Cycle(program, wait, afterErase);
  }
  LoadConfig(0x3FFF);
  bool result = VerifyUserIds(image);
  for (int i = 0; i < kIdToConfigIncrements; ++i) Inc();
  if (Writing(mode)) {
    LoadProg(image.config[0]);
    Cycle(program, wait, afterErase);
  }
  Check(ReadProg(), image.config[0], 0, result, nullptr);
  port.ExitProgramMode();
  meter.Finish();
  return result;
}
