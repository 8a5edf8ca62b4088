#include <cstring>

#include "port/DriverLoader.h"

bool ComposeDriverPath(const char* modulePath, char (&imagePath)[DriverLoader::kImagePathBytes]) {
  static constexpr char kImageName[] = "iogate.sys";
  imagePath[0] = '\0';
  const char* lastBackslash = std::strrchr(modulePath, '\\');
  if (lastBackslash == nullptr) {
    return false;
  }
  const std::size_t directoryLength = static_cast<std::size_t>(lastBackslash - modulePath) + 1;
  if (directoryLength + sizeof kImageName > sizeof imagePath) {
    return false;
  }
  std::memcpy(imagePath, modulePath, directoryLength);
  std::memcpy(imagePath + directoryLength, kImageName, sizeof kImageName);
  return true;
}
