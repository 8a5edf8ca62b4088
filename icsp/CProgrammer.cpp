#include "icsp/CProgrammer.h"

#include "icsp/ProgressMeter.h"

CProgrammer::CProgrammer(PortIo& io, TimeSource& clock, Alert& alert)
    : PrecisionTimer(clock), port(io, clock, alert) {}

void CProgrammer::Cycle(uint8_t code, int32_t ms, bool end) {
  Command(code);
  Wait(ms);
  if (end) Command(commands.CmdEndProgram);
}

void CProgrammer::Check(uint16_t read, uint16_t expected, int index, bool& result,
                        int32_t* firstFail) {
  if (read == expected) return;
  result = false;
  if (firstFail != nullptr && *firstFail == -1) *firstFail = index;
}

void CProgrammer::ReadProgram(MemoryImage& image) {
  const int words = image.ProgramWords();
  ProgressMeter meter(progress_, ProgressArea::Program, words);
  port.EnterProgramMode();
  LoadProg(0x3FFF);
  for (int i = 0; i < words; ++i) {
    image.program[static_cast<size_t>(i)] = ReadProg();
    Inc();
    meter.Step();
  }
  port.ExitProgramMode();
}

void CProgrammer::ReadData(MemoryImage& image) {
  const int bytes = image.DataBytes();
  ProgressMeter meter(progress_, ProgressArea::Data, bytes);
  port.EnterProgramMode();
  LoadData(0x3FFF);
  for (int i = 0; i < bytes; ++i) {
    image.data[static_cast<size_t>(i)] = ReadDataByte();
    Inc();
    meter.Step();
  }
  port.ExitProgramMode();
}

void CProgrammer::ReadConfig(MemoryImage& image) {
  ProgressMeter meter(progress_, ProgressArea::Config, 1);
  port.EnterProgramMode();
  LoadConfig(0x3FFF);
  for (auto& id : image.userId) {
    id = ReadProg();
    Inc();
  }
  for (int i = 0; i < 3; ++i) Inc();
  image.config[0] = ReadProg();
  // The 16F87/88 keep a second configuration word at 0x2008; without reading it a saved
  // image would carry a word that never came from the chip.
  if (image.ConfigWords() == 2) {
    Inc();
    image.config[1] = ReadProg();
  }
  port.ExitProgramMode();
  meter.Finish();
}
