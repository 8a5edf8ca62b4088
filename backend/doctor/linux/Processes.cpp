#include "backend/doctor/linux/Processes.h"

#include <algorithm>

namespace {

bool IsPid(const std::string& name) {
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string CommandName(const DoctorSystem& system, const std::string& pid) {
  std::string name = system.ReadText("/proc/" + pid + "/comm").value_or("");
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  return name;
}

std::vector<std::string> Pids(const DoctorSystem& system) {
  std::vector<std::string> pids;
  for (const std::string& name : system.List("/proc")) {
    if (IsPid(name)) pids.push_back(name);
  }
  std::sort(pids.begin(), pids.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return pids;
}

}  // namespace

std::vector<ProcessEntry> ProcessesNamed(const DoctorSystem& system, const std::string& name) {
  std::vector<ProcessEntry> found;
  for (const std::string& pid : Pids(system)) {
    if (CommandName(system, pid) == name) found.push_back({.pid = pid, .name = name});
  }
  return found;
}

std::optional<ProcessEntry> ProcessHolding(const DoctorSystem& system, const std::string& path) {
  const std::string resolved = system.Resolve(path);
  const std::string& target = resolved.empty() ? path : resolved;
  for (const std::string& pid : Pids(system)) {
    const std::string fds = "/proc/" + pid + "/fd";
    for (const std::string& fd : system.List(fds)) {
      if (system.Resolve(fds + "/" + fd) == target)
        return ProcessEntry{.pid = pid, .name = CommandName(system, pid)};
    }
  }
  return std::nullopt;
}
