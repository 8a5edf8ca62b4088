// Data EEPROM: byte by byte for every family; family 5 erases each byte before programming
// it, family 6 picks its cycle by the mode and the port kind.

#include "icsp/CProgrammer.h"
#include "icsp/ProgressMeter.h"

namespace {

constexpr int kGroupBytes5 = 8;

}  // namespace

bool CProgrammer::WriteVerifyData(int32_t mode, const MemoryImage& image) {
  const int32_t devType = image.Current().devType;
  if (devType == 5) return DataFamily5(mode, image);
  if (devType == 6) return DataFamily6(mode, image);

  firstFailData = -1;
  bool result = true;
  const int32_t waittDPROG = image.Current().waittDPROG;
  const int bytes = image.DataBytes();
  ProgressMeter meter(progress_, ProgressArea::Data, bytes);
  port.EnterProgramMode();
  LoadData(0x3FFF);
  for (int i = 0; i < bytes; ++i) {
    const uint16_t byte = image.data[static_cast<size_t>(i)];
    if (Writing(mode)) {
      LoadData(byte);
      Command(commands.CmdBeginEraseProgram);
      Wait(waittDPROG);
    }
    Check(ReadDataByte(), byte, i, result, &firstFailData);
    Inc();
    meter.Step();
  }
  port.ExitProgramMode();
  return result;
}

bool CProgrammer::VerifyDataPass(const MemoryImage& image, ProgressMeter& meter) {
  bool result = true;
  port.EnterProgramMode();
  LoadData(0x3FFF);
  const int bytes = image.DataBytes();
  for (int i = 0; i < bytes; ++i) {
    Check(ReadDataByte(), image.data[static_cast<size_t>(i)], i, result, &firstFailData);
    Inc();
    meter.Step();
  }
  port.ExitProgramMode();
  return result;
}

bool CProgrammer::DataFamily5(int32_t mode, const MemoryImage& image) {
  firstFailData = -1;
  const int32_t waittDPROG = image.Current().waittDPROG;
  const int bytes = image.DataBytes();
  const int groups = bytes / kGroupBytes5;  // whole groups only
  const int written = Writing(mode) ? groups * kGroupBytes5 : 0;
  ProgressMeter meter(progress_, ProgressArea::Data, written + bytes);
  if (Writing(mode)) {
    port.EnterProgramMode();
    LoadData(0x3FFF);
    size_t next = 0;
    for (int g = 0; g < groups; ++g) {
      for (int k = 0; k < kGroupBytes5; ++k) {
        Cycle(commands.CmdBeginEraseProgram, waittDPROG, true);
        LoadData(image.data[next++]);
        Cycle(commands.CmdBeginProgramOnly, waittDPROG, true);
        if (k < kGroupBytes5 - 1) Inc();
        meter.Step();
      }
      if (g < groups - 1) Inc();
    }
    port.ExitProgramMode();
  }
  return VerifyDataPass(image, meter);
}

bool CProgrammer::DataFamily6(int32_t mode, const MemoryImage& image) {
  firstFailData = -1;
  const bool afterErase = mode == kWriteAfterErase;
  const bool programOnly = afterErase && port.Kind() == kParallelPort;
  const uint8_t program =
      programOnly ? commands.CmdBeginProgramOnly : commands.CmdBeginEraseProgram;
  const int32_t wait = programOnly ? image.Current().waittDPROG : image.Current().waitTERA;
  const int bytes = image.DataBytes();
  const int written = Writing(mode) ? bytes : 0;
  ProgressMeter meter(progress_, ProgressArea::Data, written + bytes);
  if (Writing(mode)) {
    port.EnterProgramMode();
    LoadData(0x3FFF);
    for (int i = 0; i < bytes; ++i) {
      LoadData(image.data[static_cast<size_t>(i)]);
      Cycle(program, wait, afterErase);
      if (i < bytes - 1) Inc();
      meter.Step();
    }
    port.ExitProgramMode();
  }
  return VerifyDataPass(image, meter);
}
