// The options of the parts with factory calibration. FOSC2:0 sit together in bits 2-0 here,
// WDTE and PWRTE one bit higher than on the older parts. The 12F629 family's band-gap bits
// 13-12 have no option: they belong to the chip and every rebuild keeps them as opened.

#include "image/ConfigOptionBuilders.h"

namespace {

using namespace config_options;

const Items kOscillator3 = {
    {.text = "LP(000)", .gputils = "_LP_OSC"},
    {.text = "XT(001)", .gputils = "_XT_OSC"},
    {.text = "HS(010)", .gputils = "_HS_OSC"},
    {.text = "EC(011)", .gputils = "_EC_OSC"},
    {.text = "INTOSC I/O(100)", .gputils = "_INTRC_OSC_NOCLKOUT", .internalOscillator = true},
    {.text = "INTOSC CLKOUT(101)", .gputils = "_INTRC_OSC_CLKOUT", .internalOscillator = true},
    {.text = "RC I/O(110)", .gputils = "_EXTRC_OSC_NOCLKOUT"},
    {.text = "RC CLKOUT(111)", .gputils = "_EXTRC_OSC_CLKOUT"}};

ConfigOption Oscillator3(const ConfigOptionTexts& t) {
  return {.label = std::string(t.oscillator),
          .items = kOscillator3,
          .bits = OptionBits::Field(0, 3),
          .role = OptionRole::kOscillator};
}

// The options the 12F683/16F690 family and the 16F88x share in configuration word 1.
std::vector<ConfigOption> Word1Options(const ConfigOptionTexts& t) {
  return {
      Oscillator3(t),
      Watchdog(t, 3),
      PowerUpTimer(t, 4),
      MasterClear(t, 5),
      {.label = kBrownOut,
       .items = {{.text = Choice(t.disabled, "00"), .gputils = "_BOREN_OFF"},
                 {.text = "SBOREN(01)", .gputils = "_BOREN_SBODEN"},
                 {.text = Choice(t.offInSleep, "10"), .gputils = "_BOREN_NSLEEP"},
                 {.text = Choice(t.enabled, "11"), .gputils = "_BOREN_ON"}},
       .bits = OptionBits::Field(8, 2)},
      DataProtect(t, 7),
      CodeProtect(t, 6),
      {.label = "IE Switch",
       .items = OffOn(t, "_IESO_OFF", "_IESO_ON"),
       .bits = OptionBits::Bit(10)},
      {.label = "Fail Safe Clock Monitor",
       .items = OffOn(t, "_FCMEN_OFF", "_FCMEN_ON"),
       .bits = OptionBits::Bit(11)},
  };
}

FamilyOptions MakeConf629(const ConfigOptionTexts& t) {
  return FamilyOptions{
      .name = "12F629",
      .options = {Oscillator3(t), Watchdog(t, 3), PowerUpTimer(t, 4), MasterClear(t, 5),
                  BrownOut(t, 6), DataProtect(t, 8), CodeProtect(t, 7)},
      // The band-gap bits are the chip's: any value there is its own.
      .implemented = {0x31FF, 0},
  };
}

FamilyOptions MakeConf690(const ConfigOptionTexts& t) {
  return FamilyOptions{
      .name = "12F683/16F690", .options = Word1Options(t), .implemented = {0x0FFF, 0}};
}

FamilyOptions MakeConf635(const ConfigOptionTexts& t) {
  FamilyOptions options{.name = "12F635", .options = Word1Options(t), .implemented = {0x1FFF, 0}};
  options.options.push_back({.label = "Wake-up Reset",
                             .items = OnOff(t, "_WURE_ON", "_WURE_OFF"),
                             .bits = OptionBits::Bit(12)});
  return options;
}

FamilyOptions MakeConf88x(const ConfigOptionTexts& t) {
  FamilyOptions options{
      .name = "16F88x", .options = Word1Options(t), .implemented = {0x3FFF, 0x0700}, .words = 2};
  options.options.push_back(LowVoltage(t, 12));
  options.options.push_back(Debugger(t, "Debugger Mode", 13));
  options.options.push_back(
      {.label = kFlashWrite,
       .items = {{.text = Choice(t.half, "00"), .gputils = "_WRT_HALF"},
                 {.text = "1/4(01)", .gputils = "_WRT_1FOURTH"},
                 {.text = Choice(Fill(t.upTo, {"FF"}), "10"), .gputils = "_WRT_256"},
                 {.text = Choice(t.disabled, "11"), .gputils = "_WRT_OFF"}},
       .bits = OptionBits::Field(9, 2),
       .word = 1});
  options.options.push_back({.label = std::string(t.borVoltage),
                             .items = {{.text = "2.1V(0)", .gputils = "_BOR21V"},
                                       {.text = "4.0V(1)", .gputils = "_BOR40V"}},
                             .bits = OptionBits::Bit(8),
                             .word = 1});
  return options;
}

}  // namespace

const FamilyOptions& Conf635Options() {
  return InEachLanguage<MakeConf635>();
}
const FamilyOptions& Conf88xOptions() {
  return InEachLanguage<MakeConf88x>();
}
const FamilyOptions& Conf629Options() {
  return InEachLanguage<MakeConf629>();
}
const FamilyOptions& Conf690Options() {
  return InEachLanguage<MakeConf690>();
}
