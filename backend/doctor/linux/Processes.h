#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/linux/DoctorSystem.h"

// A running process as /proc shows it.
struct ProcessEntry {
  std::string pid;
  std::string name;  // its command name, /proc/PID/comm
};

// The running processes called `name`.
std::vector<ProcessEntry> ProcessesNamed(const DoctorSystem& system, const std::string& name);

// A process that has the file `path` open. Only processes whose open files this user may see
// are searched (those of other users stay hidden without root), so nullopt is no proof that
// the file is free.
std::optional<ProcessEntry> ProcessHolding(const DoctorSystem& system, const std::string& path);
