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
  const auto bytes = std::span(image.data).first(static_cast<size_t>(image.DataBytes()));
  return WriteVerifyArea(mode, image.Family().data, kDataWalk,
                         {.words = std::vector<uint16_t>(bytes.begin(), bytes.end())},
                         image.Current(), ProgressArea::Data, firstFailData);
}

void CProgrammer::ReadData(MemoryImage& image) {
  UseEntryOf(image.Family());
  const int bytes = image.DataBytes();
  ProgressMeter meter(progress_, ProgressArea::Data, bytes);
  if (bytes == 0) {
    meter.Finish();
    return;
  }
  ReadPass(kDataWalk, std::span(image.data).first(static_cast<size_t>(bytes)), meter);
}
