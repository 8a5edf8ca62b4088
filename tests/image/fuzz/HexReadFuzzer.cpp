// Any bytes as a HEX file, read under devices whose areas the first bytes choose: the reader must
// neither crash, hang nor touch memory outside the image, a failed read must change nothing, and
// a load leaves no word above 14 bits and no data cell above a byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "image/HexFile.h"

namespace {

DeviceInfo DeviceFrom(const uint8_t*& data, size_t& size) {
  DeviceInfo device;
  device.progSize = 8192;
  device.dataSize = 256;
  device.userIdBase = 0x2000;
  device.configBase = 0x2007;
  device.dataBase = 0x2100;
  device.devType = 5;
  if (size >= 4 && data[0] == '!') {
    // Unusual rows: sizes beyond the capacities, overlapping or extreme addresses.
    const int32_t extremes[] = {0, 1, -1, 0x2000, 0x7FFF, INT32_MAX, INT32_MIN, 10000};
    device.progSize = extremes[data[1] & 7];
    device.dataSize = extremes[(data[1] >> 3) & 7];
    device.userIdBase = extremes[data[2] & 7];
    device.configBase = extremes[(data[2] >> 3) & 7];
    device.dataBase = extremes[data[3] & 7];
    device.devType = data[3] >> 4;
    data += 4;
    size -= 4;
  }
  return device;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryImage image;
  image.AddDevice(DeviceFrom(data, size));
  image.SetCurrentDevice(0);
  const MemoryImage before = image;

  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
  HexFile hex;
  const int result = hex.ReadHex(in, image);
  if (result < HexResult::kNotIntelHex || result > HexResult::kOutsideDevice ||
      result == HexResult::kCannotOpen)
    std::abort();
  if (result < 0 && (image.program != before.program || image.data != before.data ||
                     image.userId != before.userId || image.config != before.config))
    std::abort();
  if (result < 0 && hex.WideWords() != 0) std::abort();
  if (result != 0 && hex.StopReason().empty()) std::abort();
  // The blank image holds 14-bit words and bytes; a load keeps it so, whatever the file held.
  const auto within = [](const auto& cells, uint16_t most) {
    return std::all_of(cells.begin(), cells.end(), [most](uint16_t c) { return c <= most; });
  };
  if (!within(image.program, 0x3FFF) || !within(image.userId, 0x3FFF) ||
      !within(image.config, 0x3FFF) || !within(image.data, 0xFF))
    std::abort();
  return 0;
}
