#include "cli/DevicesCommand.h"

#include <iomanip>
#include <sstream>
#include <string>

namespace {

std::string DeviceLine(size_t index, const DeviceInfo& device) {
  std::ostringstream line;
  line << std::setw(2) << index << "  " << std::left << std::setw(12) << device.devName
       << " devid=" << std::setw(4) << device.devid << " progSize=" << std::setw(5)
       << device.progSize << " dataSize=" << std::setw(4) << device.dataSize
       << " devType=" << device.devType;
  return line.str();
}

int ListDevices(CliContext& context) {
  const DeviceList& devices = context.Devices();
  if (devices.empty()) return CliExit::kFileFailed;
  for (size_t i = 0; i < devices.size(); ++i) context.Out() << DeviceLine(i, devices[i]) << '\n';
  return CliExit::kOk;
}

}  // namespace

void AddDevicesCommand(CliCommands& commands) {
  commands.Add("devices",
               "List the device rows of the settings file: index, devName, devid, program words, "
               "data bytes and devType (the programming family)",
               ListDevices);
}
