#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "backend/PortBackend.h"
#include "backend/PortBackendError.h"

struct PortBackendSettings;

// One way of reaching the port, as `portBackend` names it. `open` makes the backend from the
// run's settings, or returns null with `error` set (failure kOpen).
struct PortBackendEntry {
  std::string_view name;
  std::unique_ptr<PortBackend> (*open)(const PortBackendSettings& settings,
                                       PortBackendError& error);
};

// The backend a settings file without `portBackend`, and every command-line override, picks.
inline constexpr std::string_view kSimulatorBackendName = "simulator";

// The backends this build has, in the order the settings file's documentation lists them.
std::span<const PortBackendEntry> PortBackendTable();

// The row called `name` (compared without case), or nullptr.
const PortBackendEntry* FindPortBackend(std::string_view name);
