#include "app/ProgramSettings.h"

ProgramSettings ReadProgramSettings(const IniFile& ini) {
  const ProgramSettings defaults;
  ProgramSettings settings;
  settings.port = ini.GetString(kSettingSection, "port", defaults.port);
  settings.clkCycleTime = ini.GetInt(kSettingSection, "clkCycleTime", defaults.clkCycleTime);
  settings.cleanningNum = ini.GetInt(kSettingSection, "cleanningNum", defaults.cleanningNum);
  settings.selectDevice = ini.GetInt(kSettingSection, "selectDevice", defaults.selectDevice);
  return settings;
}

std::string PortToSave(std::string_view currentPortName, uint16_t currentPortBase) {
  if (currentPortBase == 0) return ProgramSettings().port;
  return std::string(currentPortName);
}

bool SaveCloseSettings(IniFile& ini, const CloseSettings& settings) {
  bool written = true;
  if (settings.port) written = ini.WriteString(kSettingSection, "port", *settings.port) && written;
  if (settings.selectDevice) {
    written = ini.WriteInt(kSettingSection, "selectDevice", *settings.selectDevice) && written;
  }
  return written;
}
