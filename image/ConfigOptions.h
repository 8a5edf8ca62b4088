#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "image/OptionRule.h"

// The options of each family's configuration word(s), free of any toolkit: what the option
// editors list (their labels and items) and what tesvo-cli explains a word with. The editors
// only place these options in their dialogs.

// The words an option editor works on: the first configuration word and, for the two-word
// families, the second.
using ConfigWords = std::array<uint16_t, 2>;

// What an option means for the warnings that explain a word.
enum class OptionRole {
  kOther,
  kOscillator,
  kWatchdog,
  kMasterClear,
  kLowVoltage,
  kCodeProtect,  // every item but the last (all bits set) protects some program memory
  kDataProtect,  // item 0 protects the data EEPROM
};

struct OptionItem {
  std::string text;     // the editor's list item
  std::string gputils;  // the name of gputils' processor headers for this choice
  bool internalOscillator = false;
};

struct ConfigOption {
  std::string label;  // the editor's label
  std::vector<OptionItem> items;
  OptionBits bits;
  int word = 0;  // 0: the first configuration word, 1: the second
  OptionRole role = OptionRole::kOther;
};

// A family's options and the bits of each word its parts implement.
struct FamilyOptions {
  std::string_view name;  // the editor's name in the README's table of families
  std::vector<ConfigOption> options;
  ConfigWords implemented = {0x3FFF, 0};
  int words = 1;
};

struct FamilyTraits;

const FamilyOptions& Conf84Options();   // 16F84 style
const FamilyOptions& Conf628Options();  // 16F627A/628A/648A: one code-protect bit
// 16F627/628: the same options, but program memory protected in two replicated groups.
const FamilyOptions& Conf628PairsOptions();
const FamilyOptions& Conf8XXOptions();   // 16F87x
const FamilyOptions& Conf8XXAOptions();  // 16F87xA
const FamilyOptions& Conf8788Options();  // 16F87/88, two words
// The parts with factory calibration.
const FamilyOptions& Conf629Options();  // 12F629/675, 16F630/676; band-gap bits the chip's own
const FamilyOptions& Conf690Options();  // 12F683, 16F684/688, 16F631/677/685/687/689/690
const FamilyOptions& Conf635Options();  // 12F635, 16F636/639: the 16F690's and wake-up reset
const FamilyOptions& Conf88xOptions();  // 16F882/883/884/886/887, two words
// The parts of one erase-and-program-only datasheet each, without factory calibration.
const FamilyOptions& Conf818Options();  // 16F818/819
const FamilyOptions& Conf716Options();  // 16F716
const FamilyOptions& Conf7xOptions();   // 16F72/73/74/76/77
const FamilyOptions& Conf7x7Options();  // 16F737/747/767/777, two words

// The options of `devType` as its editor shows them; no options for a family whose word is
// entered as a number.
FamilyOptions ConfigOptionsOf(int32_t devType);
FamilyOptions ConfigOptionsOf(const FamilyTraits& family);

// The gputils name of `item` in the header of `part` ("16F870"; a leading "PIC" is ignored):
// the few parts that spell a choice otherwise or lack it get their own spelling or none.
std::string GputilsNameOn(std::string_view part, const OptionItem& item);
