#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class IniFile;

// Which device file stands for which port name: LPT1-3 are /dev/parport0-2 and COM1-4
// /dev/ttyS0-3 unless the settings file names another one (a PCIe parallel card, a USB
// serial adapter) in the section "ports", for example COM1=/dev/ttyUSB0. Values "0x…" there
// are base addresses (PortAddressSettings.h), no files.
class DeviceFiles {
 public:
  static constexpr std::string_view kSection = "ports";

  // The overrides of the section "ports" of `ini`; empty values keep the default.
  static DeviceFiles FromIni(const IniFile& ini);

  void Override(std::string_view portName, std::string path);
  // The device file of a port of the table, or nullopt for any other name.
  std::optional<std::string> PathFor(std::string_view portName) const;

 private:
  std::map<std::string, std::string, std::less<>> overrides_;
};
