#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/IniFile.h"

inline constexpr std::string_view kSettingSection = "setting";
inline constexpr std::string_view kOptionSection = "option";
inline constexpr std::string_view kMainWindowSection = "mainWindow";

// Where the main window was when it last closed: its frame's top-left corner on the screen and
// the height of its client area, in pixels. Its width follows its texts.
struct MainWindowPlace {
  int32_t left = 0;
  int32_t top = 0;
  int32_t height = 0;
  bool operator==(const MainWindowPlace&) const = default;
};

// The values of the setting section that the program reads at start-up. The port, the
// clock-phase time and the step count are read before the devices, selectDevice after them;
// ReadProgramSettings reads all four in that order, then the option section and the HEX
// folder.
struct ProgramSettings {
  std::string port = "LPT1";
  int32_t clkCycleTime = 0;  // microseconds per clock phase
  int32_t cleanningNum = 100;
  int32_t selectDevice = 0;
  // The devName of the device selectDevice meant when it was saved; where a row has it, it
  // wins over the index (StartupDeviceIndex).
  std::string selectDeviceName;
  // A write after the erase programs every location, blank ones too (any value but 0).
  bool writeBlankWords = false;
  // The folder of the HEX file last opened or saved (UTF-8), where the file dialogs start;
  // empty before the first one.
  std::string hexFolder;
  // Set when [mainWindow] holds all three keys and a height above 0.
  std::optional<MainWindowPlace> mainWindow;
};

ProgramSettings ReadProgramSettings(const IniFile& ini);

// What the close request saves. A field left empty is not written, so a run that never got
// as far as reading a value does not overwrite the user's choice with a start-up value.
struct CloseSettings {
  std::optional<std::string> port;
  std::optional<int32_t> selectDevice;
  std::optional<std::string> hexFolder;
  std::optional<MainWindowPlace> mainWindow;
  std::optional<std::string> selectDeviceName = {};  // written only with selectDevice
};

// The port value the close request saves: the current port's name, or "LPT1" when no port is
// selected (the row whose base address is 0).
std::string PortToSave(std::string_view currentPortName, uint16_t currentPortBase);

// Writes the fields that are set, in one replacement of the file; every other line of the file
// stays as it was. Returns false when a write failed.
bool SaveCloseSettings(IniFile& ini, const CloseSettings& settings);
