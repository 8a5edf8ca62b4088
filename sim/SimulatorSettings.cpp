#include "sim/SimulatorSettings.h"

#include <string_view>

#include "app/IniFile.h"
#include "app/SettingReader.h"
#include "file/Utf8Path.h"
#include "port/PortHardware.h"
#include "sim/SimulatorSettingsTexts.h"

namespace {

constexpr const char* kSettingSection = "setting";
constexpr const char* kSim = kSimulatorSection;
constexpr std::string_view kChipKeys[] = {"codeProtected",        "stuckCell", "powerLossAtUs",
                                          "powerLossAfterCycles", "revision",  "vppStopsProgram"};

SimClockKind ReadClock(SettingReader& read) {
  static constexpr std::string_view kClocks[] = {"virtual", "real"};
  return static_cast<SimClockKind>(read.Choice(kSettingSection, "simClock", kClocks, 0));
}

// The part of the device selected in the settings, as the socket's default chip.
std::string SocketPart(const SettingReader& read) {
  if (std::string part = read.Text(kSim, "part"); !part.empty()) return part;
  const IniFile& ini = read.Ini();
  const int32_t index = ini.GetInt(kSettingSection, "selectDevice", 0);
  return ini.GetString("device" + std::to_string(index), "devName", "");
}

// The simulator's own port, else the port the window opens when it is one of the seven.
std::string ProgrammerPort(SettingReader& read, std::string fallback) {
  if (const std::string port = read.Text(kSim, "port"); !port.empty()) {
    if (FindStandardPort(port) == nullptr) {
      read.Fail({.section = kSim,
                 .key = "port",
                 .value = port,
                 .expected = std::string(kSimulatorSettingsTextsEnglish.portHint),
                 .expectedJapanese = std::string(kSimulatorSettingsTextsJapanese.portHint)});
    }
    return port;
  }
  if (std::string selected = read.Text(kSettingSection, "port");
      FindStandardPort(selected) != nullptr) {
    return selected;
  }
  return fallback;
}

// Bounded so that no sum of clock steps can overflow.
void ReadClockCosts(SettingReader& read, SimulatorSettings& settings) {
  constexpr int64_t kSecondNs = 1'000'000'000;
  settings.accessNs = read.Count(kSim, "accessNs", settings.accessNs, 0, kSecondNs);
  settings.readStepNs = read.Count(kSim, "readStepNs", settings.readStepNs, 1, kSecondNs);
}

LineFaults ReadLineFaults(SettingReader& read) {
  static constexpr std::string_view kLevels[] = {"low", "high"};
  LineFaults faults;
  faults.chipAbsent = read.Flag(kSim, "noChip", false);
  faults.undrivenHigh = read.Choice(kSim, "undriven", kLevels, 1) == 1;
  faults.flipRate = read.Rate(kSim, "noiseRate");
  faults.seed = static_cast<uint32_t>(read.Count(kSim, "noiseSeed", 1, 0, UINT32_MAX));
  static constexpr std::string_view kBrokenLines[] = {"none", "dataout", "datain"};
  faults.brokenLine = static_cast<BrokenLine>(read.Choice(kSim, "brokenLine", kBrokenLines, 0));
  return faults;
}

void ReadChipOption(SettingReader& read, std::string_view key, SimChipOptions& options) {
  const std::string value = read.Text(kSim, key);
  std::string why;
  if (!value.empty() && !ApplySimChipOption(options, key, value, &why)) {
    read.Fail({.section = kSim, .key = std::string(key), .value = value, .expected = why});
  }
}

SimChipOptions ReadChipOptions(SettingReader& read) {
  SimChipOptions options;
  ReadChipOption(read, "memoryFile", options);
  for (std::string_view key : kChipKeys) ReadChipOption(read, key, options);
  return options;
}

// The chip written from the window is then the one tesvo-cli reads next.
void PlaceFilesBesideSettings(const std::filesystem::path& iniFolder, SimulatorSettings& settings) {
  for (std::filesystem::path* file :
       {&settings.chip.memoryFile, &settings.traceFile, &settings.vcdFile}) {
    if (!file->empty() && file->is_relative()) *file = iniFolder / *file;
  }
}

}  // namespace

SimulatorSettings ReadSimulatorSettings(SettingReader& read) {
  SimulatorSettings settings;
  settings.clock = ReadClock(read);
  settings.simPart = SocketPart(read);
  settings.simPort = ProgrammerPort(read, settings.simPort);
  ReadClockCosts(read, settings);
  settings.faults = ReadLineFaults(read);
  settings.traceFile = PathFromUtf8(read.Text(kSim, "traceFile"));
  settings.vcdFile = PathFromUtf8(read.Text(kSim, "vcdFile"));
  settings.chip = ReadChipOptions(read);
  PlaceFilesBesideSettings(read.Ini().Path().parent_path(), settings);
  return settings;
}

void ApplySimulatorOverrides(const SimulatorOverrides& overrides, SimulatorSettings& settings) {
  if (overrides.simPart) {
    // A chip named on the command line is a fresh one unless its memory file is named too:
    // it must not take over the memory of the chip the settings put in the socket.
    settings.simPart = *overrides.simPart;
    settings.chip.memoryFile.clear();
    if (overrides.port) settings.simPort = *overrides.port;
  }
  if (overrides.simFile) settings.chip.memoryFile = *overrides.simFile;
}
