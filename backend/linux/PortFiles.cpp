#include "backend/linux/PortFiles.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array<PortFileKind, 4> kPortFiles{{
    {.prefix = "parport", .kind = kParallelPort},
    {.prefix = "ttyS", .kind = kSerialPort},
    {.prefix = "ttyUSB", .kind = kSerialPort},
    {.prefix = "ttyACM", .kind = kSerialPort},
}};

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

const PortFileKind* PortFileOf(std::string_view name) {
  for (const PortFileKind& file : kPortFiles) {
    if (name.starts_with(file.prefix) && AllDigits(name.substr(file.prefix.size()))) return &file;
  }
  return nullptr;
}

bool PortFileBefore(const std::string& a, const std::string& b) {
  const PortFileKind* kindA = PortFileOf(a);
  const PortFileKind* kindB = PortFileOf(b);
  if (kindA != kindB) return kindA < kindB;
  const std::string_view numberA = std::string_view(a).substr(kindA->prefix.size());
  const std::string_view numberB = std::string_view(b).substr(kindB->prefix.size());
  if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
  return numberA < numberB;
}

std::string PortFileName(const DoctorSystem& system, const std::string& path) {
  const std::string resolved = system.Resolve(path);
  return BaseName(resolved.empty() ? path : resolved);
}

bool IsUsbSerialFile(const DoctorSystem& system, const std::string& name) {
  if (name.starts_with("ttyUSB") || name.starts_with("ttyACM")) return true;
  return system.Resolve("/sys/class/tty/" + name + "/device").find("/usb") != std::string::npos;
}

// The kernel makes ttyS files for ports that are not fitted; their UART type reads 0.
bool HasNoUart(const DoctorSystem& system, const std::string& name) {
  if (!name.starts_with("ttyS")) return false;
  const std::optional<std::string> type = system.ReadText("/sys/class/tty/" + name + "/type");
  return type && Trimmed(*type) == "0";
}

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t\r\n") + 1 - begin);
}
