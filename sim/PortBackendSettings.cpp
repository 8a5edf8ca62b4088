#include "sim/PortBackendSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/IniFile.h"
#include "port/PortHardware.h"

namespace {

constexpr const char* kSettingSection = "setting";
constexpr const char* kChipKeys[] = {"codeProtected", "stuckCell", "powerLossAtUs",
                                     "powerLossAfterCycles", "revision"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Reads the settings of one run, stopping at the first value it cannot use.
class Reader {
 public:
  Reader(const IniFile& ini, std::string* error) : ini_(ini), error_(error) {}

  bool Ok() const { return ok_; }

  std::string Text(const char* section, const char* key, std::string_view fallback = "") {
    return ini_.GetString(section, key, fallback);
  }

  // One of `choices` (compared without case), as its index; `fallback` when missing.
  template <size_t N>
  int Choice(const char* section, const char* key, const char* const (&choices)[N], int fallback) {
    const std::string value = Lower(Text(section, key));
    if (value.empty()) return fallback;
    for (size_t i = 0; i < N; ++i) {
      if (value == choices[i]) return static_cast<int>(i);
    }
    std::string expected;
    for (const char* choice : choices)
      expected += (expected.empty() ? "" : " | ") + std::string(choice);
    Fail(section, key, value, expected);
    return fallback;
  }

  // A whole number from `least` to `most`, so that no clock sum can overflow.
  int64_t Count(const char* section, const char* key, int64_t fallback, int64_t least,
                int64_t most) {
    const std::string value = Text(section, key);
    if (value.empty()) return fallback;
    int64_t number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec != std::errc() || end != value.data() + value.size() || number < least ||
        number > most) {
      Fail(section, key, value,
           "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
      return fallback;
    }
    return number;
  }

  bool Flag(const char* section, const char* key, bool fallback) {
    static constexpr const char* kFlags[] = {"0", "1", "false", "true", "no", "yes", "off", "on"};
    const int index = Choice(section, key, kFlags, fallback ? 1 : 0);
    return index % 2 == 1;
  }

  double Rate(const char* section, const char* key) {
    const std::string value = Text(section, key);
    if (value.empty()) return 0.0;
    char* end = nullptr;
    const double rate = std::strtod(value.c_str(), &end);
    if (end != value.c_str() + value.size() || !(rate >= 0.0 && rate <= 1.0)) {
      Fail(section, key, value, "a number from 0 to 1");
      return 0.0;
    }
    return rate;
  }

  void ChipOption(SimChipOptions& options, const char* key, std::string_view value) {
    std::string why;
    if (!value.empty() && !ApplySimChipOption(options, key, value, &why)) {
      Fail(kSimulatorSection, key, value, why);
    }
  }

  void Fail(std::string_view section, std::string_view key, std::string_view value,
            std::string_view expected) {
    if (!ok_) return;
    ok_ = false;
    if (error_ != nullptr) {
      *error_ = "tesvo.ini [" + std::string(section) + "] " + std::string(key) + "=" +
                std::string(value) + ": expected " + std::string(expected);
    }
  }

 private:
  const IniFile& ini_;
  std::string* error_;
  bool ok_ = true;
};

// The part of the device selected in the settings, as the socket's default chip.
std::string SelectedDeviceName(const IniFile& ini) {
  const int32_t index = ini.GetInt(kSettingSection, "selectDevice", 0);
  return ini.GetString("device" + std::to_string(index), "devName", "");
}

}  // namespace

std::optional<PortBackendSettings> ReadPortBackendSettings(const IniFile& ini,
                                                           const PortBackendOverrides& overrides,
                                                           std::string* error) {
  static constexpr const char* kBackends[] = {"direct", "device", "simulator"};
  static constexpr const char* kClocks[] = {"virtual", "real"};
  static constexpr const char* kLevels[] = {"low", "high"};

  Reader read(ini, error);
  PortBackendSettings settings;
  settings.backend =
      static_cast<PortBackendKind>(read.Choice(kSettingSection, "portBackend", kBackends, 2));
  settings.clock = static_cast<SimClockKind>(read.Choice(kSettingSection, "simClock", kClocks, 0));
  settings.deviceFiles = DeviceFiles::FromIni(ini);

  const char* sim = kSimulatorSection;
  settings.simPart = read.Text(sim, "part");
  if (settings.simPart.empty()) settings.simPart = SelectedDeviceName(ini);
  const std::string port = read.Text(sim, "port");
  if (!port.empty()) {
    if (FindStandardPort(port) == nullptr) read.Fail(sim, "port", port, "LPT1-LPT3 or COM1-COM4");
    settings.simPort = port;
  } else if (const std::string selected = read.Text(kSettingSection, "port");
             FindStandardPort(selected) != nullptr) {
    settings.simPort = selected;
  }
  constexpr int64_t kSecondNs = 1'000'000'000;
  settings.accessNs = read.Count(sim, "accessNs", settings.accessNs, 0, kSecondNs);
  settings.readStepNs = read.Count(sim, "readStepNs", settings.readStepNs, 1, kSecondNs);
  settings.faults.chipAbsent = read.Flag(sim, "noChip", false);
  settings.faults.undrivenHigh = read.Choice(sim, "undriven", kLevels, 1) == 1;
  settings.faults.flipRate = read.Rate(sim, "noiseRate");
  settings.faults.seed = static_cast<uint32_t>(read.Count(sim, "noiseSeed", 1, 0, UINT32_MAX));
  settings.traceFile = read.Text(sim, "traceFile");
  settings.vcdFile = read.Text(sim, "vcdFile");

  read.ChipOption(settings.chip, "memoryFile", read.Text(sim, "memoryFile"));
  for (const char* key : kChipKeys) read.ChipOption(settings.chip, key, read.Text(sim, key));

  // Files named in tesvo.ini are found beside it, whatever the current folder: the chip
  // written from the window is the one tesvo-cli reads next.
  const std::filesystem::path iniFolder = ini.Path().parent_path();
  for (std::filesystem::path* file :
       {&settings.chip.memoryFile, &settings.traceFile, &settings.vcdFile}) {
    if (!file->empty() && file->is_relative()) *file = iniFolder / *file;
  }

  if (overrides.simPart || overrides.simFile) settings.backend = PortBackendKind::kSimulator;
  if (overrides.simPart) {
    // A chip named on the command line is a fresh one unless its memory file is named too:
    // it must not take over the memory of the chip the settings put in the socket.
    settings.simPart = *overrides.simPart;
    settings.chip.memoryFile.clear();
  }
  if (overrides.simFile) settings.chip.memoryFile = *overrides.simFile;

  if (!read.Ok()) return std::nullopt;
  return settings;
}
