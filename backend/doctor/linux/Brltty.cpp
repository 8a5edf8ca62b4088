#include "backend/doctor/linux/Brltty.h"

#include <array>
#include <string_view>

#include "backend/doctor/linux/Processes.h"

namespace {

// The folders a udev rule or a systemd unit is shipped in, and where the administrator
// overrides or masks it (a link to /dev/null).
struct ShippedFile {
  std::string_view name;
  std::string_view trace;
  std::array<std::string_view, 2> shipped;
  std::string_view override;
};

constexpr std::array<ShippedFile, 3> kFiles{{
    {.name = "85-brltty.rules",
     .trace = "its udev rule 85-brltty.rules",
     .shipped = {"/usr/lib/udev/rules.d", "/lib/udev/rules.d"},
     .override = "/etc/udev/rules.d"},
    {.name = "brltty-udev.service",
     .trace = "brltty-udev.service",
     .shipped = {"/usr/lib/systemd/system", "/lib/systemd/system"},
     .override = "/etc/systemd/system"},
    {.name = "brltty.service",
     .trace = "brltty.service",
     .shipped = {"/usr/lib/systemd/system", "/lib/systemd/system"},
     .override = "/etc/systemd/system"},
}};

bool InForce(const DoctorSystem& system, const ShippedFile& file) {
  const std::string override = std::string(file.override) + "/" + std::string(file.name);
  if (system.Resolve(override) == "/dev/null") return false;
  if (system.Exists(override)) return true;
  for (std::string_view folder : file.shipped) {
    if (system.Exists(std::string(folder) + "/" + std::string(file.name))) return true;
  }
  return false;
}

}  // namespace

std::string BrlttyFootprint::Named() const {
  std::string text = "brltty (";
  for (size_t i = 0; i < traces.size(); ++i) text += (i == 0 ? "" : ", ") + traces[i];
  return text + ")";
}

BrlttyFootprint FindBrltty(const DoctorSystem& system) {
  BrlttyFootprint footprint;
  for (const ShippedFile& file : kFiles) {
    if (InForce(system, file)) footprint.traces.emplace_back(file.trace);
  }
  for (const ProcessEntry& process : ProcessesNamed(system, "brltty"))
    footprint.traces.push_back("running as process " + process.pid);
  return footprint;
}
