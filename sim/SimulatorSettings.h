#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "port/VirtualClock.h"
#include "sim/LineFaults.h"
#include "sim/chip/ChipOptions.h"

class SettingReader;

enum class SimClockKind { kVirtual, kReal };

// The simulated programmer and the chip in its socket, as read from tesvo.ini.
//
// Section "setting":
//   simClock      virtual | real (default virtual): what the simulator's time runs on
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
//   brokenLine    none | dataout | datain: a wire of the data line that does not connect
//   traceFile     file for the register-access trace (default none)
//   vcdFile       file for the line trace as a value change dump (default none)
//   codeProtected, stuckCell, powerLossAtUs, powerLossAfterCycles, revision: the chip's
//                 own faults, handed to the chip as they are
// Files named there are found beside tesvo.ini, whatever the current folder.
struct SimulatorSettings {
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

// What a run asks for on its command line: tesvo-cli's --sim PART, --sim-file FILE and the
// port it selects.
struct SimulatorOverrides {
  std::optional<std::string> simPart = {};
  std::optional<std::filesystem::path> simFile = {};
  // The port the run selects: a chip named by simPart sits on it.
  std::optional<std::string> port = {};
};

inline constexpr const char* kSimulatorSection = "simulator";

// The simulator's settings; a value that is not understood is left to `read` to report.
SimulatorSettings ReadSimulatorSettings(SettingReader& read);

void ApplySimulatorOverrides(const SimulatorOverrides& overrides, SimulatorSettings& settings);
