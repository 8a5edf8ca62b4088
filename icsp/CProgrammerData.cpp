// Data EEPROM: byte by byte with each byte read back at once, or latched in whole blocks
// and read back afterwards, as the family's traits say.

#include "icsp/CProgrammer.h"
#include "icsp/ProgressMeter.h"

// A part without data EEPROM gets no data commands at all: on such parts their codes are
// reserved, and a load would be clocked in as commands nobody chose.
bool CProgrammer::WriteVerifyData(int32_t mode, const MemoryImage& image) {
  if (image.DataBytes() == 0) {
    firstFailData = -1;
    ProgressMeter(progress_, ProgressArea::Data, 0).Finish();
    return true;
  }
  UseEntryOf(image.Family());
  const AreaWriting& area = image.Family().data;
  if (area.layout == AreaLayout::kLatched) return DataLatched(mode, image, area);

  firstFailData = -1;
  bool result = true;
  const ProgrammingCycle& cycle = CycleFor(area, mode);
  const int bytes = image.DataBytes();
  ProgressMeter meter(progress_, ProgressArea::Data, bytes);
  port.EnterProgramMode();
  LoadData(0x3FFF);
  for (int i = 0; i < bytes; ++i) {
    const uint16_t byte = image.data[static_cast<size_t>(i)];
    if (Writing(mode)) {
      LoadData(byte);
      Run(cycle, image.Current());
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

bool CProgrammer::DataLatched(int32_t mode, const MemoryImage& image, const AreaWriting& area) {
  firstFailData = -1;
  const int bytes = image.DataBytes();
  const int written = Writing(mode) ? area.WholeBlocks(bytes) : 0;
  ProgressMeter meter(progress_, ProgressArea::Data, written + bytes);
  if (Writing(mode)) {
    WriteLatchedPass(area, CycleFor(area, mode), image.Current(),
                     std::span(image.data).first(static_cast<size_t>(written)),
                     &CProgrammer::LoadData, meter);
  }
  return VerifyDataPass(image, meter);
}
