#include "file/Utf8Path.h"

std::filesystem::path PathFromUtf8(std::string_view text) {
  const std::u8string utf8(text.begin(), text.end());
  return std::filesystem::path(utf8);
}

std::string Utf8OfPath(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}
