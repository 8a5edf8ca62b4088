#include "image/ConfigOptions.h"

#include "image/ConfigOptionBuilders.h"
#include "image/FamilyTraits.h"
#include "image/NameMatch.h"

namespace {

using namespace config_options;

// Choices that some parts of a family spell otherwise in their headers, or lack.
struct PartSpelling {
  std::vector<std::string_view> parts;
  std::string_view name;
  std::string_view spelling;  // empty: the part has no name for the choice
};

// The 2K 16F87x parts protect all or nothing.
const std::vector<std::string_view> k87x2K = {"16F870", "16F871", "16F872"};
const PartSpelling kSpellings[] = {
    {.parts = k87x2K, .name = "_CP_ALL", .spelling = "_CP_ON"},
    {.parts = k87x2K, .name = "_CP_HALF", .spelling = ""},
    {.parts = k87x2K, .name = "_CP_UPPER_256", .spelling = ""},
    {.parts = {"16F882"}, .name = "_WRT_256", .spelling = ""},
    // The 16F818 has 1024 words: nothing to protect up to 05FFH.
    {.parts = {"16F818"}, .name = "_WRT_1536", .spelling = ""},
};

FamilyOptions MakeConf84(const ConfigOptionTexts& t) {
  return FamilyOptions{
      .name = "16F84",
      .options =
          {
              {.label = std::string(t.oscillator),
               .items = kOscillator2,
               .bits = OptionBits::Field(0, 2),
               .role = OptionRole::kOscillator},
              Watchdog(t, 2),
              PowerUpTimer(t, 3),
              {.label = std::string(t.codeProtect),
               .items = ProtectOnOff(t, "_CP_ON", "_CP_OFF"),
               .bits = OptionBits::Spread(4, 4, 13),
               .role = OptionRole::kCodeProtect},
          },
      .implemented = {0x3FFF, 0},
  };
}

FamilyOptions MakeConf628(const ConfigOptionTexts& t) {
  return FamilyOptions{
      .name = "16F627/628",
      .options =
          {
              {.label = std::string(t.oscillator),
               .items = {{.text = "LP(000)", .gputils = "_LP_OSC"},
                         {.text = "XT(001)", .gputils = "_XT_OSC"},
                         {.text = "HS(010)", .gputils = "_HS_OSC"},
                         {.text = "EC (011)", .gputils = "_EXTCLK_OSC"},
                         {.text = "INTOSC(RC) I/O(100)",
                          .gputils = "_INTRC_OSC_NOCLKOUT",
                          .internalOscillator = true},
                         {.text = "INTOSC(RC) CLKOUT(101)",
                          .gputils = "_INTRC_OSC_CLKOUT",
                          .internalOscillator = true},
                         {.text = "RC(ER) I./O(110)", .gputils = "_ER_OSC_NOCLKOUT"},
                         {.text = "RC(ER) CLKOUT(111)", .gputils = "_ER_OSC_CLKOUT"}},
               .bits = OptionBits::SplitOscillator(),
               .role = OptionRole::kOscillator},
              Watchdog(t, 2),
              PowerUpTimer(t, 3),
              MasterClear(t, 5),
              BrownOut(t, 6),
              LowVoltage(t, 7),
              DataProtect(t, 8),
              CodeProtect(t, 13),
          },
      .implemented = {0x21FF, 0},
  };
}

// The 16F627/628 protect program memory in two replicated groups instead of one bit, and
// implement bits 12-10 for them.
FamilyOptions MakeConf628Pairs(const ConfigOptionTexts& t) {
  FamilyOptions pairs = MakeConf628(t);
  for (ConfigOption& option : pairs.options) {
    if (option.role != OptionRole::kCodeProtect) continue;
    option.items = {
        {.text = Choice(t.on, "00"), .gputils = "_CP_ALL"},
        {.text = "0200H-07FFH(627:03FFH)(01)", .gputils = "_CP_75"},
        {.text = Choice("0400H-07FFH(627:" + std::string(t.off) + ")", "10"), .gputils = "_CP_50"},
        {.text = Choice(t.off, "11"), .gputils = "_CP_OFF"}};
    option.bits = OptionBits::Replicated(10, 2, 12);
  }
  pairs.implemented[0] = 0x3DFF;
  return pairs;
}

FamilyOptions MakeConf8XX(const ConfigOptionTexts& t) {
  return FamilyOptions{
      .name = "16F87x",
      .options =
          {
              {.label = std::string(t.oscillator),
               .items = kOscillator2,
               .bits = OptionBits::Field(0, 2),
               .role = OptionRole::kOscillator},
              Watchdog(t, 2),
              PowerUpTimer(t, 3),
              BrownOut(t, 6),
              LowVoltage(t, 7),
              {.label = kFlashWrite,
               .items = OffOn(t, "_WRT_ENABLE_OFF", "_WRT_ENABLE_ON"),
               .bits = OptionBits::Bit(9)},
              DataProtect(t, 8),
              {.label = std::string(t.codeProtect),
               .items = {{.text = Choice(t.on, "00"), .gputils = "_CP_ALL"},
                         {.text = "Not supported(01)", .gputils = "_CP_HALF"},
                         {.text = "Not supported(10)", .gputils = "_CP_UPPER_256"},
                         {.text = Choice(t.off, "11"), .gputils = "_CP_OFF"}},
               .bits = OptionBits::Replicated(4, 2, 12),
               .role = OptionRole::kCodeProtect},
          },
      .implemented = {0x3BFF, 0},
  };
}

// The in-circuit debugger is on while bit 11 is clear, so index 0 reads "enabled".
FamilyOptions MakeConf8XXA(const ConfigOptionTexts& t) {
  return FamilyOptions{
      .name = "16F87xA",
      .options =
          {
              {.label = std::string(t.oscillator),
               .items = kOscillator2,
               .bits = OptionBits::Field(0, 2),
               .role = OptionRole::kOscillator},
              Watchdog(t, 2),
              PowerUpTimer(t, 3),
              BrownOut(t, 6),
              LowVoltage(t, 7),
              {.label = kFlashWrite,
               .items = {{.text = Choice(t.enabled, "0"), .gputils = "_WRT_HALF"},
                         {.text = Choice(t.half, "1"), .gputils = "_WRT_1FOURTH"},
                         {.text = Choice(Fill(t.upTo, {"FF"}), "10"), .gputils = "_WRT_256"},
                         {.text = Choice(t.disabled, "11"), .gputils = "_WRT_OFF"}},
               .bits = OptionBits::Field(9, 2)},
              Debugger(t, "Debbuger Mode", 11),
              DataProtect(t, 8),
              CodeProtect(t, 13),
          },
      .implemented = {0x2FCF, 0},
  };
}

FamilyOptions MakeConf8788(const ConfigOptionTexts& t) {
  return FamilyOptions{
      .name = "16F87/88",
      .options =
          {
              {.label = std::string(t.oscillator),
               .items = kOscillatorIntrc,
               .bits = OptionBits::SplitOscillator(),
               .role = OptionRole::kOscillator},
              Watchdog(t, 2),
              PowerUpTimer(t, 3),
              MasterClear(t, 5),
              BrownOut(t, 6),
              LowVoltage(t, 7),
              DataProtect(t, 8),
              CodeProtect(t, 13),
              {.label = kFlashWrite,
               .items = {{.text = Choice(t.allEnabled, "00"), .gputils = "_WRT_ALL"},
                         {.text = Choice(Fill(t.upTo, {"7FF"}), "01"), .gputils = "_WRT_2048"},
                         {.text = Choice(Fill(t.upTo, {"FF"}), "10"), .gputils = "_WRT_256"},
                         {.text = Choice(t.disabled, "11"), .gputils = "_WRT_OFF"}},
               .bits = OptionBits::Field(9, 2)},
              Debugger(t, "Debugger Mode", 11),
              {.label = "CCP Max Mode",
               .items = {{.text = "CCP1 function on RB3(0)", .gputils = "_CCPMX_RB3"},
                         {.text = "CCP1 function on RB0(1)", .gputils = "_CCPMX_RB0"}},
               .bits = OptionBits::Bit(12)},
              {.label = "IE Switch",
               .items = OffOn(t, "_IESO_OFF", "_IESO_ON"),
               .bits = OptionBits::Bit(1),
               .word = 1},
              {.label = "Fail Safe Clock Monitor",
               .items = OffOn(t, "_FCMEN_OFF", "_FCMEN_ON"),
               .bits = OptionBits::Bit(0),
               .word = 1},
          },
      .implemented = {0x3FFF, 0x0003},
      .words = 2,
  };
}

}  // namespace

const FamilyOptions& Conf84Options() {
  return InEachLanguage<MakeConf84>();
}
const FamilyOptions& Conf628Options() {
  return InEachLanguage<MakeConf628>();
}
const FamilyOptions& Conf628PairsOptions() {
  return InEachLanguage<MakeConf628Pairs>();
}
const FamilyOptions& Conf8XXOptions() {
  return InEachLanguage<MakeConf8XX>();
}
const FamilyOptions& Conf8XXAOptions() {
  return InEachLanguage<MakeConf8XXA>();
}
const FamilyOptions& Conf8788Options() {
  return InEachLanguage<MakeConf8788>();
}

FamilyOptions ConfigOptionsOf(int32_t devType) {
  return ConfigOptionsOf(FamilyTraitsOf(devType));
}

FamilyOptions ConfigOptionsOf(const FamilyTraits& family) {
  if (family.configOptions) return family.configOptions();
  return {.name = {}, .options = {}, .implemented = {0x3FFF, 0}, .words = family.configWords};
}

std::string GputilsNameOn(std::string_view part, const OptionItem& item) {
  for (const PartSpelling& spelling : kSpellings) {
    if (spelling.name != item.gputils) continue;
    for (std::string_view listed : spelling.parts)
      if (SamePartName(listed, part)) return std::string(spelling.spelling);
  }
  return item.gputils;
}
