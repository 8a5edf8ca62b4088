// Any bytes as edited view text, taken back under a device whose sizes the first byte chooses:
// no read may go beyond the text, and program and user-ID words never exceed 0x3FFF when the
// text holds nothing but hexadecimal digits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "image/DumpViews.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  DeviceInfo device;
  const int32_t sizes[] = {0, 1, 7, 8, 9, 1020, 8192, 100000};
  device.progSize = sizes[data[0] & 7];
  device.dataSize = sizes[(data[0] >> 3) & 7];
  MemoryImage image;
  image.AddDevice(device);
  image.SetCurrentDevice(0);

  // A copy of exactly the input's length, so that the sanitizer sees any read past its end.
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string_view view(text.data(), text.size());
  const TakeBackResult program = TakeBackProgramView(view, image);
  const TakeBackResult bytes = TakeBackDataView(view, image);
  const TakeBackResult userId = TakeBackUserIdView(view, image);
  for (const TakeBackResult& r : {program, bytes, userId})
    if (r.taken < 0 || r.taken > r.expected) std::abort();

  if (text.find_first_not_of("0123456789ABCDEF") == std::string::npos) {
    for (int i = 0; i < program.taken; ++i)
      if (image.program[static_cast<size_t>(i)] > 0x3FFF) std::abort();
    for (int j = 0; j < userId.taken; ++j)
      if (image.userId[static_cast<size_t>(j)] > 0x3FFF) std::abort();
  }
  return 0;
}
