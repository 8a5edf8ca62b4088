#include "app/ProgramSettings.h"

#include <vector>

ProgramSettings ReadProgramSettings(const IniFile& ini) {
  const ProgramSettings defaults;
  ProgramSettings settings;
  settings.port = ini.GetString(kSettingSection, "port", defaults.port);
  settings.clkCycleTime = ini.GetInt(kSettingSection, "clkCycleTime", defaults.clkCycleTime);
  settings.cleanningNum = ini.GetInt(kSettingSection, "cleanningNum", defaults.cleanningNum);
  settings.selectDevice = ini.GetInt(kSettingSection, "selectDevice", defaults.selectDevice);
  settings.writeBlankWords = ini.GetInt(kOptionSection, "writeBlankWords", 0) != 0;
  settings.hexFolder = ini.GetString(kSettingSection, "hexFolder", defaults.hexFolder);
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
  }
  if (settings.hexFolder) entries.push_back({kSettingSection, "hexFolder", *settings.hexFolder});
  if (entries.empty()) return true;
  return ini.WriteStrings(entries);
}
