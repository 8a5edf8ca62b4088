// The options of the 16F818/819, the 16F716, the 16F7x and the 16F7x7. FOSC2 sits at bit 4
// beside FOSC1:0 on the parts with an internal oscillator (16F818/819, 16F7x7); the others
// have FOSC1:0 only. Bits 3-2 and 6 mean the same on every part here.

#include "image/ConfigOptionBuilders.h"

namespace {

using namespace config_options;

ConfigOption Oscillator(const ConfigOptionTexts& t, const Items& items, OptionBits bits) {
  return {.label = std::string(t.oscillator),
          .items = items,
          .bits = bits,
          .role = OptionRole::kOscillator};
}

std::vector<ConfigOption> CommonOptions(const ConfigOptionTexts& t, ConfigOption oscillator) {
  return {std::move(oscillator), Watchdog(t, 2), PowerUpTimer(t, 3), BrownOut(t, 6)};
}

FamilyOptions MakeConf818(const ConfigOptionTexts& t) {
  FamilyOptions options{
      .name = "16F818/819",
      .options = CommonOptions(t, Oscillator(t, kOscillatorIntrc, OptionBits::SplitOscillator())),
      .implemented = {0x3FFF, 0}};
  options.options.push_back(MasterClear(t, 5));
  options.options.push_back(LowVoltage(t, 7));
  options.options.push_back(DataProtect(t, 8));
  options.options.push_back(CodeProtect(t, 13));
  options.options.push_back(
      {.label = kFlashWrite,
       .items = {{.text = Choice(Fill(t.upTo, {"5FF"}) + "(819)", "00"), .gputils = "_WRT_1536"},
                 {.text = Choice(Fill(t.upTo, {"3FF"}), "01"), .gputils = "_WRT_1024"},
                 {.text = Choice(Fill(t.upTo, {"1FF"}), "10"), .gputils = "_WRT_512"},
                 {.text = Choice(t.disabled, "11"), .gputils = "_WRT_OFF"}},
       .bits = OptionBits::Field(9, 2)});
  options.options.push_back(Debugger(t, "Debugger Mode", 11));
  options.options.push_back(
      {.label = "CCP Max Mode",
       .items = {{.text = "CCP1 function on RB3(0)", .gputils = "_CCPMX_RB3"},
                 {.text = "CCP1 function on RB2(1)", .gputils = "_CCPMX_RB2"}},
       .bits = OptionBits::Bit(12)});
  return options;
}

FamilyOptions MakeConf716(const ConfigOptionTexts& t) {
  FamilyOptions options{
      .name = "16F716",
      .options = CommonOptions(t, Oscillator(t, kOscillator2, OptionBits::Field(0, 2))),
      .implemented = {0x20CF, 0}};
  options.options.push_back({.label = std::string(t.borVoltage),
                             .items = {{.text = "2.5V(0)", .gputils = "_BODENV_25"},
                                       {.text = "4.0V(1)", .gputils = "_BODENV_40"}},
                             .bits = OptionBits::Bit(7)});
  options.options.push_back(CodeProtect(t, 13));
  return options;
}

FamilyOptions MakeConf7x(const ConfigOptionTexts& t) {
  FamilyOptions options{
      .name = "16F7x",
      .options = CommonOptions(t, Oscillator(t, kOscillator2, OptionBits::Field(0, 2))),
      .implemented = {0x005F, 0}};
  options.options.push_back(CodeProtect(t, 4));
  return options;
}

FamilyOptions MakeConf7x7(const ConfigOptionTexts& t) {
  FamilyOptions options{
      .name = "16F7x7",
      .options = CommonOptions(t, Oscillator(t, kOscillatorIntrc, OptionBits::SplitOscillator())),
      .implemented = {0x39FF, 0x0043},
      .words = 2};
  options.options.push_back(MasterClear(t, 5));
  options.options.push_back({.label = std::string(t.borVoltage),
                             .items = {{.text = "4.5V(00)", .gputils = "_BORV_45"},
                                       {.text = "4.2V(01)", .gputils = "_BORV_42"},
                                       {.text = "2.7V(10)", .gputils = "_BORV_27"},
                                       {.text = "2.0V(11)", .gputils = "_BORV_20"}},
                             .bits = OptionBits::Field(7, 2)});
  options.options.push_back(CodeProtect(t, 13));
  options.options.push_back(Debugger(t, "Debugger Mode", 11));
  options.options.push_back(
      {.label = "CCP2 Mux",
       .items = {{.text = "CCP2 function on RB3(0)", .gputils = "_CCP2MX_RB3"},
                 {.text = "CCP2 function on RC1(1)", .gputils = "_CCP2MX_RC1"}},
       .bits = OptionBits::Bit(12)});
  options.options.push_back({.label = "BOR Software Enable",
                             .items = OffOn(t, "_BORSEN_OFF", "_BORSEN_ON"),
                             .bits = OptionBits::Bit(6),
                             .word = 1});
  options.options.push_back({.label = "IE Switch",
                             .items = OffOn(t, "_IESO_OFF", "_IESO_ON"),
                             .bits = OptionBits::Bit(1),
                             .word = 1});
  options.options.push_back({.label = "Fail Safe Clock Monitor",
                             .items = OffOn(t, "_FCMEN_OFF", "_FCMEN_ON"),
                             .bits = OptionBits::Bit(0),
                             .word = 1});
  return options;
}

}  // namespace

const FamilyOptions& Conf818Options() {
  return InEachLanguage<MakeConf818>();
}
const FamilyOptions& Conf716Options() {
  return InEachLanguage<MakeConf716>();
}
const FamilyOptions& Conf7xOptions() {
  return InEachLanguage<MakeConf7x>();
}
const FamilyOptions& Conf7x7Options() {
  return InEachLanguage<MakeConf7x7>();
}
