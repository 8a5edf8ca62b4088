#pragma once

#include <string>
#include <vector>

#include "ui/config/OptionRule.h"

// One option of a configuration editor: a label and, beside it, a drop-down list whose item
// index is the value of the option's bits.
struct OptionRow {
  std::string label;
  int listId = 0;
  std::vector<std::string> items;
  OptionBits bits;
  int y = 0;       // dialog units
  int word = 0;    // 0: the first configuration word, 1: the second
  int column = 0;  // 0: the left column, 1: the right one
};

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

const OptionEditorTable& Conf84Table();    // devType 0 and 1
const OptionEditorTable& Conf628Table();   // devType 2 and 3, with the devType-3 protection
const OptionEditorTable& Conf8XXTable();   // devType 4
const OptionEditorTable& Conf8XXATable();  // devType 6
const OptionEditorTable& Conf8788Table();  // devType 5, two words

// devType 2 protects program memory in two replicated groups instead of one bit.
inline constexpr int kCodeProtectListId = 1020;
const OptionRow& Conf628CodeProtectForDevType2();
