#pragma once

// Control ids of the main window (dialog 102) and the version box (dialog 100).
namespace main_ids {
inline constexpr int kMainDialog = 102;
inline constexpr int kVersionDialog = 100;
inline constexpr int kVersionCommand = 0x0010;  // system-menu item of the version box
inline constexpr int kVersionMenuString = 101;

inline constexpr int kHexOpen = 1000;
inline constexpr int kHexSave = 1001;
inline constexpr int kWrite = 1003;
inline constexpr int kRead = 1005;
inline constexpr int kDeviceCombo = 1006;
inline constexpr int kConfWrite = 1009;
inline constexpr int kDataWrite = 1012;
inline constexpr int kVerify = 1013;
inline constexpr int kProgWrite = 1014;
inline constexpr int kErase = 1015;
inline constexpr int kAdjust = 1016;
inline constexpr int kHelp = 1017;
inline constexpr int kAutoDetect = 1027;
inline constexpr int kConfigSetting = 1029;
inline constexpr int kPortSetting = 1030;
inline constexpr int kPortLabel = 1032;
inline constexpr int kBlankText = 1034;
inline constexpr int kProgramView = 1035;
inline constexpr int kDataView = 1036;
inline constexpr int kUserIdView = 1038;
inline constexpr int kConfigDisplay = 1040;
}  // namespace main_ids
