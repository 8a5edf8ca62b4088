#include "bench/icsp/BenchImage.h"

#include <cstddef>
#include <cstdint>

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"

DeviceInfo ShippedRow(std::string_view devName) {
  for (const DeviceInfo& row : ReadDeviceRows(IniFile(TESVO_SOURCE_DIR "/tesvo.ini"))) {
    if (row.devName == devName) return row;
  }
  return {};
}

void FillPattern(MemoryImage& image) {
  for (int i = 0; i < image.ProgramWords(); ++i) {
    image.program[static_cast<size_t>(i)] = static_cast<uint16_t>((i * 7919 + 13) & 0x3FFF);
  }
  for (int i = 0; i < image.DataBytes(); ++i) {
    image.data[static_cast<size_t>(i)] = static_cast<uint16_t>((i * 31 + 5) & 0xFF);
  }
  image.userId = {1, 2, 3, 4};
  image.config[0] = 0x3FF3;
  image.config[1] = image.ConfigWords() == 2 ? 0x3FFC : MemoryImage::kBlankConfig;
}
