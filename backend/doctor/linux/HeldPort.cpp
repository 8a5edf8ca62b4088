#include "backend/doctor/linux/HeldPort.h"

#include <cerrno>
#include <sstream>
#include <vector>

#include "backend/doctor/linux/Brltty.h"
#include "backend/doctor/linux/Processes.h"

namespace {

bool ModuleLoaded(const DoctorSystem& system, const std::string& module) {
  if (system.Exists("/sys/module/" + module)) return true;
  const std::string modules = system.ReadText("/proc/modules").value_or("");
  return modules.starts_with(module + " ") ||
         modules.find("\n" + module + " ") != std::string::npos;
}

bool ListsModule(const std::string& text, const std::string& module) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    if (words >> word && word == module) return true;
  }
  return false;
}

// The files that load `module` at every start: /etc/modules and /etc/modules-load.d/*.conf
// (cups-filters ships one with lp in it).
std::vector<std::string> FilesLoading(const DoctorSystem& system, const std::string& module) {
  std::vector<std::string> paths{"/etc/modules"};
  for (const std::string& name : system.List("/etc/modules-load.d")) {
    if (name.ends_with(".conf")) paths.push_back("/etc/modules-load.d/" + name);
  }
  std::vector<std::string> loading;
  for (const std::string& path : paths) {
    const std::optional<std::string> text = system.ReadText(path);
    if (text && ListsModule(*text, module)) loading.push_back(path);
  }
  return loading;
}

std::string LpText(const DoctorSystem& system, const ClaimFailure& failure) {
  std::string text = failure.head + " is held by the printer module lp: sudo modprobe -r lp";
  const std::vector<std::string> files = FilesLoading(system, "lp");
  if (!files.empty()) {
    text += " (and take lp out of ";
    for (size_t i = 0; i < files.size(); ++i) text += (i == 0 ? "" : " and ") + files[i];
    text += ", which load" + std::string(files.size() == 1 ? "s" : "") + " it at every start)";
  }
  return text;
}

}  // namespace

std::string HeldPortText(const DoctorSystem& system, const ClaimFailure& failure) {
  const bool parallel = failure.kind == kParallelPort;
  if (parallel && (failure.error == ENXIO || failure.error == EBUSY) && ModuleLoaded(system, "lp"))
    return LpText(system, failure);
  if (failure.error != EBUSY) return failure.head + " cannot be opened: " + failure.errorText;

  const std::optional<ProcessEntry> holder = ProcessHolding(system, failure.path);
  if (holder && holder->name == "brltty") {
    return failure.head + " is held by brltty (process " + holder->pid +
           "), the braille display daemon: " + kFreeFromBrltty;
  }
  if (holder) {
    return failure.head + " is held by " + holder->name + " (process " + holder->pid +
           "): end it, then try again";
  }
  std::string text = failure.head + " is held by another program (" +
                     (parallel ? "a print spooler such as cups, or lp"
                               : "a modem manager, a terminal program or a getty") +
                     "): end it, then try again";
  if (failure.usbSerial) {
    const std::vector<ProcessEntry> brltty = ProcessesNamed(system, "brltty");
    if (!brltty.empty()) {
      text += "; brltty is running (process " + brltty.front().pid +
              ") and takes USB serial adapters: " + kFreeFromBrltty;
    }
  }
  return text;
}
