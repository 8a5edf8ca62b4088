#include "backend/linux/SystemConsole.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

bool IsSystemConsoleName(const DoctorSystem& system, const std::string& name) {
  if (name == "console" || name == "tty" || (name.starts_with("tty") && AllDigits(name.substr(3))))
    return true;
  if (const std::optional<std::string> active = system.ReadText("/sys/class/tty/console/active")) {
    for (const std::string& word : Words(*active)) {
      if (word == name) return true;
    }
  }
  if (const std::optional<std::string> line = system.ReadText("/proc/cmdline")) {
    for (const std::string& word : Words(*line)) {
      if (!word.starts_with("console=")) continue;
      const std::string device = word.substr(std::strlen("console="));
      if (device.substr(0, device.find(',')) == name) return true;
    }
  }
  return false;
}

bool IsSystemConsolePath(const DoctorSystem& system, const std::string& path) {
  const std::string resolved = system.Resolve(path);
  const std::string& real = resolved.empty() ? path : resolved;
  const size_t slash = real.find_last_of('/');
  return IsSystemConsoleName(system, slash == std::string::npos ? real : real.substr(slash + 1));
}
