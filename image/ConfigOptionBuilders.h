#pragma once

#include <string>

#include "image/ConfigOptionTexts.h"
#include "image/ConfigOptions.h"

// The options that several families' tables share, for the files that hold the tables.
namespace config_options {

using Items = std::vector<OptionItem>;

// An item's text: its words, then its bits in parentheses.
inline std::string Choice(std::string_view words, std::string_view bits) {
  return std::string(words) + "(" + std::string(bits) + ")";
}

inline Items OffOn(const ConfigOptionTexts& t, const char* off, const char* on) {
  return {{.text = Choice(t.disabled, "0"), .gputils = off},
          {.text = Choice(t.enabled, "1"), .gputils = on}};
}
// Active low: 0 enables.
inline Items OnOff(const ConfigOptionTexts& t, const char* on, const char* off) {
  return {{.text = Choice(t.enabled, "0"), .gputils = on},
          {.text = Choice(t.disabled, "1"), .gputils = off}};
}
inline Items ProtectOnOff(const ConfigOptionTexts& t, const char* on, const char* off) {
  return {{.text = Choice(t.on, "0"), .gputils = on}, {.text = Choice(t.off, "1"), .gputils = off}};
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

inline const std::string kPowerUpTimer = "Power Up Timer";
inline const std::string kMasterClear = "Master Clear Enable";
inline const std::string kBrownOut = "Brown Out Detect";
inline const std::string kLowVoltage = "Low Voltage Program";
inline const std::string kFlashWrite = "Flash Program Write";

inline ConfigOption Watchdog(const ConfigOptionTexts& t, int bit) {
  return {.label = std::string(t.watchdog),
          .items = OffOn(t, "_WDT_OFF", "_WDT_ON"),
          .bits = OptionBits::Bit(bit),
          .role = OptionRole::kWatchdog};
}
inline ConfigOption PowerUpTimer(const ConfigOptionTexts& t, int bit) {
  return {.label = kPowerUpTimer,
          .items = OnOff(t, "_PWRTE_ON", "_PWRTE_OFF"),
          .bits = OptionBits::Bit(bit)};
}
inline ConfigOption MasterClear(const ConfigOptionTexts& t, int bit) {
  return {.label = kMasterClear,
          .items = OffOn(t, "_MCLRE_OFF", "_MCLRE_ON"),
          .bits = OptionBits::Bit(bit),
          .role = OptionRole::kMasterClear};
}
inline ConfigOption BrownOut(const ConfigOptionTexts& t, int bit) {
  return {.label = kBrownOut,
          .items = OffOn(t, "_BOREN_OFF", "_BOREN_ON"),
          .bits = OptionBits::Bit(bit)};
}
inline ConfigOption LowVoltage(const ConfigOptionTexts& t, int bit) {
  return {.label = kLowVoltage,
          .items = OffOn(t, "_LVP_OFF", "_LVP_ON"),
          .bits = OptionBits::Bit(bit),
          .role = OptionRole::kLowVoltage};
}
inline ConfigOption DataProtect(const ConfigOptionTexts& t, int bit) {
  return {.label = std::string(t.dataProtect),
          .items = ProtectOnOff(t, "_CPD_ON", "_CPD_OFF"),
          .bits = OptionBits::Bit(bit),
          .role = OptionRole::kDataProtect};
}
inline ConfigOption CodeProtect(const ConfigOptionTexts& t, int bit) {
  return {.label = std::string(t.codeProtect),
          .items = ProtectOnOff(t, "_CP_ON", "_CP_OFF"),
          .bits = OptionBits::Bit(bit),
          .role = OptionRole::kCodeProtect};
}
inline ConfigOption Debugger(const ConfigOptionTexts& t, std::string label, int bit) {
  return {.label = std::move(label),
          .items = OnOff(t, "_DEBUG_ON", "_DEBUG_OFF"),
          .bits = OptionBits::Bit(bit)};
}

// A family's options, built once for each language from its texts.
template <FamilyOptions (*Make)(const ConfigOptionTexts&)>
const FamilyOptions& InEachLanguage() {
  static const FamilyOptions japanese = Make(kConfigOptionTextsJapanese);
  static const FamilyOptions english = Make(kConfigOptionTextsEnglish);
  return ForLanguage(japanese, english);
}

}  // namespace config_options
