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
// `backendArgument` is --backend where given, which the refusal names then.
std::optional<std::string> ChoosePort(std::string_view argument, PortBackendSettings& settings,
                                      std::string* why, std::string_view backendArgument = {});

// What a run names of its backend on the command line: --backend, the port it selects (an
// adapter's own name, "ftdi:0", belongs to one backend alone) and whether --sim or
// --sim-file put the simulator in place.
struct BackendArguments {
  std::string_view backend;       // empty: none given
  std::string_view port;          // the --port argument, empty: none given
  std::string_view settingsPort;  // tesvo.ini's port, used where --port is not given
  bool simulated = false;
};

// The row of the run by its table name: the one --backend names, else the one the port's
// adapter belongs to, else "" (portBackend's); nullopt with the usage error in `why` for a
// backend this build does not have, one the port's adapter does not belong to, and any but
// the simulator with --sim or --sim-file.
std::optional<std::string> ChooseBackend(const BackendArguments& arguments, std::string* why);
