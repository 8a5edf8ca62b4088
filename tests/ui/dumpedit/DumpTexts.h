#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "image/DumpViews.h"
#include "image/MemoryImage.h"

// Dump texts for the editor's fixtures, written by the views themselves from an image that
// holds the given cells, so the editor is always tried on the layout the program shows.
namespace dumptext {

inline MemoryImage ImageOf(size_t programWords, size_t dataBytes, int32_t userIdBase) {
  MemoryImage image;
  image.AddDevice({.devName = "fixture",
                   .progSize = static_cast<int32_t>(programWords),
                   .dataSize = static_cast<int32_t>(dataBytes),
                   .userIdBase = userIdBase});
  image.SetCurrentDevice(0);
  return image;
}

inline std::string Program(const std::vector<uint16_t>& words) {
  MemoryImage image = ImageOf(words.size(), 0, 0);
  std::copy(words.begin(), words.end(), image.program.begin());
  return BuildProgramView(image);
}
inline std::string Data(const std::vector<uint16_t>& bytes) {
  MemoryImage image = ImageOf(0, bytes.size(), 0);
  std::copy(bytes.begin(), bytes.end(), image.data.begin());
  return BuildDataView(image);
}
inline std::string UserId(int32_t base, const std::vector<uint16_t>& words) {
  MemoryImage image = ImageOf(0, 0, base);
  std::copy(words.begin(), words.end(), image.userId.begin());
  return BuildUserIdView(image);
}

}  // namespace dumptext
