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

ConfigOption Oscillator3() {
  return {.label = kOscillator,
          .items = kOscillator3,
          .bits = OptionBits::Field(0, 3),
          .role = OptionRole::kOscillator};
}

// The options the 12F683/16F690 family and the 16F88x share in configuration word 1.
std::vector<ConfigOption> Word1Options() {
  return {
      Oscillator3(),
      Watchdog(3),
      PowerUpTimer(4),
      MasterClear(5),
      {.label = kBrownOut,
       .items = {{.text = "無効(00)", .gputils = "_BOREN_OFF"},
                 {.text = "SBOREN(01)", .gputils = "_BOREN_SBODEN"},
                 {.text = "スリープ中無効(10)", .gputils = "_BOREN_NSLEEP"},
                 {.text = "有効(11)", .gputils = "_BOREN_ON"}},
       .bits = OptionBits::Field(8, 2)},
      DataProtect(7),
      CodeProtect(6),
      {.label = "IE Switch", .items = OffOn("_IESO_OFF", "_IESO_ON"), .bits = OptionBits::Bit(10)},
      {.label = "Fail Safe Clock Monitor",
       .items = OffOn("_FCMEN_OFF", "_FCMEN_ON"),
       .bits = OptionBits::Bit(11)},
  };
}

}  // namespace

const FamilyOptions& Conf629Options() {
  static const FamilyOptions family{
      .name = "12F629",
      .options = {Oscillator3(), Watchdog(3), PowerUpTimer(4), MasterClear(5), BrownOut(6),
                  DataProtect(8), CodeProtect(7)},
      // The band-gap bits are the chip's: any value there is its own.
      .implemented = {0x31FF, 0},
  };
  return family;
}

const FamilyOptions& Conf690Options() {
  static const FamilyOptions family{
      .name = "12F683/16F690", .options = Word1Options(), .implemented = {0x0FFF, 0}};
  return family;
}

const FamilyOptions& Conf635Options() {
  static const FamilyOptions family = [] {
    FamilyOptions options{.name = "12F635", .options = Word1Options(), .implemented = {0x1FFF, 0}};
    options.options.push_back({.label = "Wake-up Reset",
                               .items = OnOff("_WURE_ON", "_WURE_OFF"),
                               .bits = OptionBits::Bit(12)});
    return options;
  }();
  return family;
}

const FamilyOptions& Conf88xOptions() {
  static const FamilyOptions family = [] {
    FamilyOptions options{
        .name = "16F88x", .options = Word1Options(), .implemented = {0x3FFF, 0x0700}, .words = 2};
    options.options.push_back(LowVoltage(12));
    options.options.push_back(Debugger("Debugger Mode", 13));
    options.options.push_back({.label = kFlashWrite,
                               .items = {{.text = "半分(00)", .gputils = "_WRT_HALF"},
                                         {.text = "1/4(01)", .gputils = "_WRT_1FOURTH"},
                                         {.text = "FFまで(10)", .gputils = "_WRT_256"},
                                         {.text = "無効(11)", .gputils = "_WRT_OFF"}},
                               .bits = OptionBits::Field(9, 2),
                               .word = 1});
    options.options.push_back({.label = "BOR電圧",
                               .items = {{.text = "2.1V(0)", .gputils = "_BOR21V"},
                                         {.text = "4.0V(1)", .gputils = "_BOR40V"}},
                               .bits = OptionBits::Bit(8),
                               .word = 1});
    return options;
  }();
  return family;
}
