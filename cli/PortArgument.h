#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/PortBackendSettings.h"

// The port a --port argument selects for the run's backend: a name the backend's row answers
// to, or, for a backend that reaches ports through their device files, a device file's
// absolute path. A path that a port name of [ports] already stands for selects that name;
// any other stands in for the first parallel or serial port name, as the file's name tells
// (parport…, tty…), in `settings` for this run. The port name to select, or nullopt with
// the usage error in `why`.
std::optional<std::string> ChoosePort(std::string_view argument, PortBackendSettings& settings,
                                      std::string* why);
