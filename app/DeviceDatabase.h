#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/DeviceRowMerge.h"
#include "app/IniFile.h"
#include "app/SettingReader.h"
#include "image/DeviceInfo.h"
#include "image/MemoryImage.h"

// The device database: the sections device0, device1, … of the settings file, one part each.

// The integer keys of a device section, in the order they are read, with their fields.
struct DeviceIntegerKey {
  std::string_view key;
  int32_t DeviceInfo::*field;
};
inline constexpr std::array<DeviceIntegerKey, 7> kDeviceIntegerKeys = {{
    {"devid", &DeviceInfo::devid},
    {"progSize", &DeviceInfo::progSize},
    {"dataSize", &DeviceInfo::dataSize},
    {"userIdBase", &DeviceInfo::userIdBase},
    {"configBase", &DeviceInfo::configBase},
    {"dataBase", &DeviceInfo::dataBase},
    {"devType", &DeviceInfo::devType},
}};

// The wait keys, read after the integers: whole milliseconds or tenths (ParseWaitTime).
struct DeviceWaitKey {
  std::string_view key;
  WaitTime DeviceInfo::*field;
};
inline constexpr std::array<DeviceWaitKey, 5> kDeviceWaitKeys = {{
    {"waitTERA", &DeviceInfo::waitTERA},
    {"waitTPROG", &DeviceInfo::waitTPROG},
    {"waittDPROG", &DeviceInfo::waittDPROG},
    {"waitConfig", &DeviceInfo::waitConfig},
    {"waitDataProgram", &DeviceInfo::waitDataProgram},
}};

// "device" followed by the index in decimal: device0, device1, … device10.
std::string DeviceSectionName(int32_t index);

// The rows of one file in file order, up to the first section that is missing or has an empty
// devName. A missing number reads as 0, and so does a wait that is not one (which
// FindDeviceRowProblem names). A progSize or dataSize outside what the memory image
// can hold (0 to 8192 words, 0 to 256 bytes) is limited to that range, so no operation on the
// row can reach past the image.
DeviceList ReadDeviceRowsOfFile(const IniFile& ini);

// The device list of a run with where each row comes from: the rows of `ini` alone, or, when
// `ini` is the user's copy of a shipped file (IniFile::ShippedFile), the shipped rows merged
// with the user's (MergeDeviceRows).
std::vector<SourcedRow> ReadSourcedDeviceRows(const IniFile& ini);

// The device list of a run, as ReadSourcedDeviceRows gives it.
DeviceList ReadDeviceRows(const IniFile& ini);

// The first wait of a device row that cannot be read as one, in the file or, for the user's
// copy, in the shipped file: a run must not program a chip with a wait it guessed. Nothing
// when every wait reads.
std::optional<SettingProblem> FindDeviceRowProblem(const IniFile& ini);

// Adds every row to the image's device list; returns how many there were.
int32_t LoadDevices(const IniFile& ini, MemoryImage& image);

// Makes device `selectDevice` current. An index outside the list (a hand-edited file, or a
// device row removed since the last run) makes device 0 current instead. Returns the index
// made current, or -1 when the list is empty.
int32_t SelectStartupDevice(MemoryImage& image, int32_t selectDevice);

// The device row a run starts with: the first row whose devName is `name` (compared exactly),
// where there is one, so that shipped rows an update adds in front of the user's own rows do
// not move a saved choice onto another device; `selectDevice` otherwise (an index outside
// `rows` as SelectStartupDevice takes it, device 0 for SelectedDeviceRow).
int32_t StartupDeviceIndex(const DeviceList& rows, int32_t selectDevice, std::string_view name);
// The same as a row of `rows` for the programs that need one: device 0 for an index outside.
int32_t SelectedDeviceRow(const DeviceList& rows, int32_t selectDevice, std::string_view name);
