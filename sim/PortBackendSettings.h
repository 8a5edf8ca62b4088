#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "port/DeviceFiles.h"
#include "port/VirtualClock.h"
#include "sim/LineFaults.h"
#include "sim/chip/ChipOptions.h"

class IniFile;

enum class PortBackendKind { kDirect, kDevice, kSimulator };
enum class SimClockKind { kVirtual, kReal };

// What a run asks for on its command line, over the settings file: tesvo-cli's --sim PART
// and --sim-file FILE each put the simulator in place of the configured backend.
struct PortBackendOverrides {
  std::optional<std::string> simPart = {};
  std::optional<std::filesystem::path> simFile = {};
};

// The port backend a run uses, as read from tesvo.ini.
//
// Section "setting":
//   portBackend   direct | device | simulator (default simulator)
//   simClock      virtual | real (default virtual): what the simulator's time runs on
// Section "ports": LPT1..COM4 = device file of the device backend (DeviceFiles).
// Section "simulator":
//   part          the chip in the socket (default: devName of the selected device section)
//   port          the port the programmer hangs on (default: the setting "port", or LPT1)
//   memoryFile    the chip's memory between runs (default: none, memory only)
//   accessNs      virtual nanoseconds per port access (default 1000)
//   readStepNs    virtual nanoseconds per read of the virtual clock (default 1000)
//   noChip        1: an empty socket
//   undriven      high | low: PGD level while nobody drives it (default high)
//   noiseRate     chance per sample that the data input reads inverted, 0 to 1 (default 0)
//   noiseSeed     seed of the noise (default 1)
//   traceFile     file for the register-access trace (default none)
//   vcdFile       file for the line trace as a value change dump (default none)
//   codeProtected, stuckCell, powerLossAtUs, powerLossAfterCycles, revision: the chip's
//                 own faults, handed to the chip as they are
struct PortBackendSettings {
  PortBackendKind backend = PortBackendKind::kSimulator;
  DeviceFiles deviceFiles;
  SimClockKind clock = SimClockKind::kVirtual;
  std::string simPart;
  std::string simPort = "LPT1";
  int64_t accessNs = 1000;
  int64_t readStepNs = VirtualClock::kDefaultReadStepNs;
  LineFaults faults;
  SimChipOptions chip;
  std::filesystem::path traceFile;
  std::filesystem::path vcdFile;
};

inline constexpr const char* kSimulatorSection = "simulator";

// The settings of `ini` with `overrides` applied, or nullopt with `error` set when a value is
// not understood (nothing is guessed for a value that was written wrongly).
std::optional<PortBackendSettings> ReadPortBackendSettings(const IniFile& ini,
                                                           const PortBackendOverrides& overrides,
                                                           std::string* error);
