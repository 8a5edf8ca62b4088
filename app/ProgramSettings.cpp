#include "app/ProgramSettings.h"

#include <vector>

namespace {
constexpr std::string_view kPlaceKeys[] = {"left", "top", "height"};

std::optional<MainWindowPlace> ReadMainWindowPlace(const IniFile& ini) {
  for (std::string_view key : kPlaceKeys) {
    if (ini.GetString(kMainWindowSection, key, "").empty()) return std::nullopt;
  }
  const MainWindowPlace place{.left = ini.GetInt(kMainWindowSection, "left", 0),
                              .top = ini.GetInt(kMainWindowSection, "top", 0),
                              .height = ini.GetInt(kMainWindowSection, "height", 0)};
  if (place.height <= 0) return std::nullopt;
  return place;
}
}  // namespace

ProgramSettings ReadProgramSettings(const IniFile& ini) {
  const ProgramSettings defaults;
  ProgramSettings settings;
  settings.port = ini.GetString(kSettingSection, "port", defaults.port);
  settings.clkCycleTime = ini.GetInt(kSettingSection, "clkCycleTime", defaults.clkCycleTime);
  settings.cleanningNum = ini.GetInt(kSettingSection, "cleanningNum", defaults.cleanningNum);
  settings.selectDevice = ini.GetInt(kSettingSection, "selectDevice", defaults.selectDevice);
  settings.selectDeviceName = ini.GetString(kSettingSection, "selectDeviceName", "");
  settings.writeBlankWords = ini.GetInt(kOptionSection, "writeBlankWords", 0) != 0;
  settings.hexFolder = ini.GetString(kSettingSection, "hexFolder", defaults.hexFolder);
  settings.mainWindow = ReadMainWindowPlace(ini);
  return settings;
}

std::string PortToSave(std::string_view currentPortName, uint16_t currentPortBase) {
  if (currentPortBase == 0) return ProgramSettings().port;
  return std::string(currentPortName);
}

bool SaveCloseSettings(IniFile& ini, const CloseSettings& settings) {
  std::vector<IniFile::Entry> entries;
  if (settings.port) entries.push_back({kSettingSection, "port", *settings.port});
  if (settings.selectDevice) {
    entries.push_back({kSettingSection, "selectDevice", std::to_string(*settings.selectDevice)});
    if (settings.selectDeviceName) {
      entries.push_back({kSettingSection, "selectDeviceName", *settings.selectDeviceName});
    }
  }
  if (settings.hexFolder) entries.push_back({kSettingSection, "hexFolder", *settings.hexFolder});
  if (settings.mainWindow) {
    const MainWindowPlace& place = *settings.mainWindow;
    entries.push_back({kMainWindowSection, "left", std::to_string(place.left)});
    entries.push_back({kMainWindowSection, "top", std::to_string(place.top)});
    entries.push_back({kMainWindowSection, "height", std::to_string(place.height)});
  }
  if (entries.empty()) return true;
  return ini.WriteStrings(entries);
}
