#include "app/DeviceDatabase.h"

#include <algorithm>
#include <limits>

#include "app/IniSnapshot.h"
#include "app/SettingsTexts.h"

namespace {

DeviceInfo ReadDeviceRow(const IniSnapshot& ini, const std::string& section, std::string name) {
  DeviceInfo device;
  device.devName = std::move(name);
  for (const DeviceIntegerKey& entry : kDeviceIntegerKeys) {
    device.*entry.field = ini.GetInt(section, entry.key, 0);
  }
  for (const DeviceWaitKey& entry : kDeviceWaitKeys) {
    device.*entry.field = ParseWaitTime(ini.GetString(section, entry.key, "0")).value_or(0);
  }
  device.progSize = std::clamp(device.progSize, 0, MemoryImage::kProgramCapacity);
  device.dataSize = std::clamp(device.dataSize, 0, MemoryImage::kDataCapacity);
  return device;
}

std::optional<SettingProblem> FindWaitProblemOfFile(const IniFile& file) {
  const IniSnapshot& ini = file.Snapshot();
  for (int32_t index = 0; index < std::numeric_limits<int32_t>::max(); ++index) {
    const std::string section = DeviceSectionName(index);
    if (ini.GetString(section, "devName", "").empty()) break;
    for (const DeviceWaitKey& entry : kDeviceWaitKeys) {
      const std::string value = ini.GetString(section, entry.key, "");
      if (value.empty() || ParseWaitTime(value)) continue;
      const std::string most = std::to_string(WaitTime::kMostMilliseconds);
      return SettingProblem{.section = section,
                            .key = std::string(entry.key),
                            .value = value,
                            .expected = Fill(kSettingsTextsEnglish.waitTime, {most}),
                            .expectedJapanese = Fill(kSettingsTextsJapanese.waitTime, {most})};
    }
  }
  return std::nullopt;
}

}  // namespace

std::string DeviceSectionName(int32_t index) {
  return "device" + std::to_string(index);
}

DeviceList ReadDeviceRowsOfFile(const IniFile& file) {
  const IniSnapshot& ini = file.Snapshot();
  DeviceList rows;
  for (int32_t index = 0; index < std::numeric_limits<int32_t>::max(); ++index) {
    const std::string section = DeviceSectionName(index);
    std::string name = ini.GetString(section, "devName", "");
    if (name.empty()) break;
    rows.push_back(ReadDeviceRow(ini, section, std::move(name)));
  }
  return rows;
}

std::vector<SourcedRow> ReadSourcedDeviceRows(const IniFile& ini) {
  if (!ini.ShippedFile().empty()) {
    return MergeDeviceRows(ReadDeviceRowsOfFile(IniFile(ini.ShippedFile())),
                           ReadDeviceRowsOfFile(ini));
  }
  std::vector<SourcedRow> rows;
  for (DeviceInfo& row : ReadDeviceRowsOfFile(ini))
    rows.push_back({std::move(row), RowSource::kSettingsFile});
  return rows;
}

DeviceList ReadDeviceRows(const IniFile& ini) {
  DeviceList rows;
  for (SourcedRow& row : ReadSourcedDeviceRows(ini)) rows.push_back(std::move(row.row));
  return rows;
}

std::optional<SettingProblem> FindDeviceRowProblem(const IniFile& ini) {
  if (!ini.ShippedFile().empty()) {
    if (auto problem = FindWaitProblemOfFile(IniFile(ini.ShippedFile()))) return problem;
  }
  return FindWaitProblemOfFile(ini);
}

int32_t LoadDevices(const IniFile& ini, MemoryImage& image) {
  const DeviceList rows = ReadDeviceRows(ini);
  for (const DeviceInfo& row : rows) image.AddDevice(row);
  return static_cast<int32_t>(rows.size());
}

int32_t SelectStartupDevice(MemoryImage& image, int32_t selectDevice) {
  if (image.SetCurrentDevice(selectDevice)) return selectDevice;
  return image.SetCurrentDevice(0) ? 0 : -1;
}

int32_t StartupDeviceIndex(const DeviceList& rows, int32_t selectDevice, std::string_view name) {
  if (name.empty()) return selectDevice;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].devName == name) return static_cast<int32_t>(i);
  }
  return selectDevice;
}

int32_t SelectedDeviceRow(const DeviceList& rows, int32_t selectDevice, std::string_view name) {
  const int32_t index = StartupDeviceIndex(rows, selectDevice, name);
  return index >= 0 && static_cast<size_t>(index) < rows.size() ? index : 0;
}
