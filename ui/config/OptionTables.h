#pragma once

#include <string>
#include <vector>

#include "image/ConfigOptions.h"

// One option of a configuration editor: a label and, beside it, a drop-down list whose item
// index is the value of the option's bits. The option itself comes from the core's tables
// (image/ConfigOptions.h); the editor adds where it sits.
struct OptionRow {
  std::string label;
  int listId = 0;
  std::vector<std::string> items;
  OptionBits bits;
  int y = 0;       // dialog units
  int word = 0;    // 0: the first configuration word, 1: the second
  int column = 0;  // 0: the left column, 1: the right one
};

// Where an option sits in its editor.
struct OptionPlace {
  int listId = 0;
  int y = 0;       // dialog units
  int column = 0;  // 0: the left column, 1: the right one
};

OptionRow PlaceOption(const ConfigOption& option, const OptionPlace& place);
// The options placed one by one at `places`, in order.
std::vector<OptionRow> PlaceOptions(const std::vector<ConfigOption>& options,
                                    const std::vector<OptionPlace>& places);

// A word's display: a right-aligned label and the static that shows the live value.
struct WordDisplay {
  int staticId = 0;
  std::string label;
  int labelX = 0, labelY = 0, labelWidth = 0, labelHeight = 0;
  int x = 0, y = 0;
};

// Everything that tells one option editor from another.
struct OptionEditorTable {
  int templateId = 0;
  int width = 0, height = 0;  // dialog units
  int listWidth = 0;
  std::vector<OptionRow> rows;
  std::vector<WordDisplay> displays;  // one per edited word
  int buttonX = 0, buttonY = 0;
};

const OptionEditorTable& Conf84Table();    // 16F84 style
const OptionEditorTable& Conf628Table();   // 16F627/628 and A parts, with the A parts' protection
const OptionEditorTable& Conf8XXTable();   // 16F87x
const OptionEditorTable& Conf8XXATable();  // 16F87xA
const OptionEditorTable& Conf8788Table();  // 16F87/88, two words

// The 16F627/628 protect program memory in two replicated groups instead of one bit.
inline constexpr int kCodeProtectListId = 1020;
const OptionRow& Conf628CodeProtectPairs();

// The parts with factory calibration.
const OptionEditorTable& Conf629Table();  // 12F629/675, 16F630/676; band-gap bits kept
const OptionEditorTable& Conf690Table();  // 12F683, 16F684/688, 16F631/677/685/687/689/690
const OptionEditorTable& Conf635Table();  // 12F635, 16F636/639: the 16F690's and wake-up reset
const OptionEditorTable& Conf88xTable();  // 16F882/883/884/886/887, two words

// The parts of one erase-and-program-only datasheet each, without factory calibration.
const OptionEditorTable& Conf818Table();  // 16F818/819
const OptionEditorTable& Conf716Table();  // 16F716
const OptionEditorTable& Conf7xTable();   // 16F72/73/74/76/77
const OptionEditorTable& Conf7x7Table();  // 16F737/747/767/777, two words
