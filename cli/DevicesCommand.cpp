#include "cli/DevicesCommand.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "app/DeviceDatabase.h"
#include "cli/CliHelpTexts.h"

namespace {

std::string DeviceLine(size_t index, const DeviceInfo& device) {
  std::ostringstream line;
  line << std::setw(2) << index << "  " << std::left << std::setw(12) << device.devName
       << " devid=" << std::setw(4) << device.devid << " progSize=" << std::setw(5)
       << device.progSize << " dataSize=" << std::setw(4) << device.dataSize
       << " devType=" << device.devType;
  return line.str();
}

JsonValue DeviceObject(size_t index, const DeviceInfo& device) {
  JsonValue row = JsonValue::Object();
  row.Set("index", static_cast<int64_t>(index));
  row.Set("devName", device.devName);
  const struct {
    const char* key;
    int32_t value;
  } fields[] = {
      {"devid", device.devid},           {"progSize", device.progSize},
      {"dataSize", device.dataSize},     {"userIdBase", device.userIdBase},
      {"configBase", device.configBase}, {"dataBase", device.dataBase},
      {"devType", device.devType},
  };
  for (const auto& field : fields) row.Set(field.key, field.value);
  // A whole number of milliseconds stays an integer, as the file writes it.
  for (const DeviceWaitKey& wait : kDeviceWaitKeys) {
    const WaitTime value = device.*wait.field;
    if (value.Tenths() % 10 == 0) {
      row.Set(wait.key, static_cast<int64_t>(value.Tenths() / 10));
    } else {
      row.Set(wait.key, value.Milliseconds());
    }
  }
  return row;
}

int ListDevices(CliContext& context) {
  const DeviceList& devices = context.Devices();
  const std::vector<SourcedRow> sourced = ReadSourcedDeviceRows(context.Ini());
  // One settings file is where every row comes from; only a merge names the file of each.
  const bool merged = std::any_of(sourced.begin(), sourced.end(), [](const SourcedRow& row) {
    return row.source != RowSource::kSettingsFile;
  });
  JsonValue rows = JsonValue::Array();
  for (size_t i = 0; i < devices.size() && i < sourced.size(); ++i) {
    const std::string_view source = RowSourceName(sourced[i].source);
    context.Report() << DeviceLine(i, devices[i]);
    if (merged) context.Report() << "  " << source;
    context.Report() << '\n';
    if (context.Json()) rows.Push(DeviceObject(i, devices[i])).Set("source", source);
  }
  if (context.Json()) context.JsonReport().Set("devices", std::move(rows));
  return devices.empty() ? CliExit::kFileFailed : CliExit::kOk;
}

}  // namespace

void AddDevicesCommand(CliCommands& commands) {
  commands.Add("devices", std::string(CliHelpText().devices), ListDevices,
               CliCommands::Report::kTextOrJson);
}
