#include "backend/PortAddressSettings.h"

#include <string>

#include "app/SettingReader.h"
#include "backend/BackendTexts.h"
#include "backend/DeviceFiles.h"

namespace {

void Refuse(SettingReader& read, std::string_view portName, const std::string& value) {
  read.Fail({.section = std::string(DeviceFiles::kSection),
             .key = std::string(portName),
             .value = value,
             .expected = std::string(kBackendTextsEnglish.portAddressHint),
             .expectedJapanese = std::string(kBackendTextsJapanese.portAddressHint)});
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
