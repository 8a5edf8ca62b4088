#include "backend/PortAddressSettings.h"

#include <string>

#include "app/SettingReader.h"
#include "backend/DeviceFiles.h"

namespace {

void Refuse(SettingReader& read, std::string_view portName, const std::string& value) {
  read.Fail({.section = std::string(DeviceFiles::kSection),
             .key = std::string(portName),
             .value = value,
             .expected = "a base address from 0x1 to 0xFFFF that shares no register with "
                         "another port, e.g. 0xE010",
             .expectedJapanese = "ほかのポートと重ならない0x1～0xFFFFのアドレス(例 0xE010)"});
}

}  // namespace

bool IsPortAddressValue(std::string_view value) {
  return value.starts_with("0x") || value.starts_with("0X");
}

PortAddresses ReadPortAddresses(SettingReader& read) {
  PortAddresses addresses;
  for (const StandardPort& port : kStandardPorts) {
    const std::string value = read.Text(DeviceFiles::kSection, port.name);
    if (!IsPortAddressValue(value)) continue;
    const std::optional<uint16_t> base = ParsePortAddress(value);
    if (!base || !addresses.Move(port.name, *base)) Refuse(read, port.name, value);
  }
  // The standard blocks share no register, so an overlap always has a moved port in it.
  for (const StandardPort& port : kStandardPorts) {
    const std::string value = read.Text(DeviceFiles::kSection, port.name);
    if (!IsPortAddressValue(value) || addresses.OverlapOf(port) == nullptr) continue;
    Refuse(read, port.name, value);
    return PortAddresses();
  }
  return addresses;
}
