#pragma once

#include <span>
#include <string>
#include <vector>

#include "image/ConfigOptions.h"
#include "ui/config/ConfigEditorTexts.h"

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

// A word's display: a right-aligned label and the static that shows the live value.
struct WordDisplay {
  int staticId = 0;
  Text ConfigEditorTexts::*label = nullptr;
  int labelX = 0, labelY = 0, labelWidth = 0, labelHeight = 0;
  int x = 0, y = 0;
};

// One option editor: the core's option list it shows and everything that tells its dialog
// from another. A family opens the editor of its traits' option list; it edits one word
// per display.
struct OptionEditorRow {
  const FamilyOptions& (*options)() = nullptr;
  int templateId = 0;
  int width = 0, height = 0;  // dialog units
  int listWidth = 0;
  std::vector<OptionPlace> places;    // one per option, in the option list's order
  std::vector<WordDisplay> displays;  // one per edited word
  int buttonX = 0, buttonY = 0;
};

// The editor's options, each at its place.
std::vector<OptionRow> OptionRowsOf(const OptionEditorRow& editor);

// The product's editors, one per option list.
std::span<const OptionEditorRow> OptionEditorRows();
