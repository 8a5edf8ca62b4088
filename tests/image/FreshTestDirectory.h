#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh, empty directory for one test.
inline std::filesystem::path FreshTestDirectory(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tesvo-image-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
