#pragma once

#include <string>

#include "image/ConfigOptions.h"

// The options that several families' tables share, for the files that hold the tables.
namespace config_options {

using Items = std::vector<OptionItem>;

inline Items OffOn(const char* off, const char* on) {
  return {{.text = "無効(0)", .gputils = off}, {.text = "有効(1)", .gputils = on}};
}
// Active low: 0 enables.
inline Items OnOff(const char* on, const char* off) {
  return {{.text = "有効(0)", .gputils = on}, {.text = "無効(1)", .gputils = off}};
}
inline Items ProtectOnOff(const char* on, const char* off) {
  return {{.text = "オン(0)", .gputils = on}, {.text = "オフ(1)", .gputils = off}};
}

inline const Items kOscillator2 = {{.text = "LP(00)", .gputils = "_LP_OSC"},
                                   {.text = "XT(01)", .gputils = "_XT_OSC"},
                                   {.text = "HS(10)", .gputils = "_HS_OSC"},
                                   {.text = "RC(11)", .gputils = "_RC_OSC"}};

// FOSC2:0 with FOSC2 at bit 4, as the 16F87/88, 16F818/819 and 16F7x7 name them.
inline const Items kOscillatorIntrc = {
    {.text = "LP(000)", .gputils = "_LP_OSC"},
    {.text = "XT(001)", .gputils = "_XT_OSC"},
    {.text = "HS(010)", .gputils = "_HS_OSC"},
    {.text = "EXTCLK (011)", .gputils = "_EXTCLK"},
    {.text = "INTRC I/O(100)", .gputils = "_INTRC_IO", .internalOscillator = true},
    {.text = "INTRC CLKO(101)", .gputils = "_INTRC_CLKOUT", .internalOscillator = true},
    {.text = "EXTRC I./O(110)", .gputils = "_EXTRC_IO"},
    {.text = "EXTRC CLKO(111)", .gputils = "_EXTRC_CLKOUT"}};

inline const std::string kOscillator = "オシレータ";
inline const std::string kWatchdog = "ウォッチドック ";
inline const std::string kPowerUpTimer = "Power Up Timer";
inline const std::string kMasterClear = "Master Clear Enable";
inline const std::string kBrownOut = "Brown Out Detect";
inline const std::string kLowVoltage = "Low Voltage Program";
inline const std::string kFlashWrite = "Flash Program Write";
inline const std::string kDataProtect = "データプロテクト";
inline const std::string kCodeProtect = "コードプロテクト";

inline ConfigOption Watchdog(int bit) {
  return {.label = kWatchdog,
          .items = OffOn("_WDT_OFF", "_WDT_ON"),
          .bits = OptionBits::Bit(bit),
          .role = OptionRole::kWatchdog};
}
inline ConfigOption PowerUpTimer(int bit) {
  return {.label = kPowerUpTimer,
          .items = OnOff("_PWRTE_ON", "_PWRTE_OFF"),
          .bits = OptionBits::Bit(bit)};
}
inline ConfigOption MasterClear(int bit) {
  return {.label = kMasterClear,
          .items = OffOn("_MCLRE_OFF", "_MCLRE_ON"),
          .bits = OptionBits::Bit(bit),
          .role = OptionRole::kMasterClear};
}
inline ConfigOption BrownOut(int bit) {
  return {
      .label = kBrownOut, .items = OffOn("_BOREN_OFF", "_BOREN_ON"), .bits = OptionBits::Bit(bit)};
}
inline ConfigOption LowVoltage(int bit) {
  return {.label = kLowVoltage,
          .items = OffOn("_LVP_OFF", "_LVP_ON"),
          .bits = OptionBits::Bit(bit),
          .role = OptionRole::kLowVoltage};
}
inline ConfigOption DataProtect(int bit) {
  return {.label = kDataProtect,
          .items = ProtectOnOff("_CPD_ON", "_CPD_OFF"),
          .bits = OptionBits::Bit(bit),
          .role = OptionRole::kDataProtect};
}
inline ConfigOption CodeProtect(int bit) {
  return {.label = kCodeProtect,
          .items = ProtectOnOff("_CP_ON", "_CP_OFF"),
          .bits = OptionBits::Bit(bit),
          .role = OptionRole::kCodeProtect};
}
inline ConfigOption Debugger(std::string label, int bit) {
  return {.label = std::move(label),
          .items = OnOff("_DEBUG_ON", "_DEBUG_OFF"),
          .bits = OptionBits::Bit(bit)};
}

}  // namespace config_options
