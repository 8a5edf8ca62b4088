#include "ui/config/OptionTables.h"

// The editors of the 16F818/819, the 16F716, the 16F7x and the 16F7x7; their options are the
// core's (image/ConfigOptions7x.cpp).

namespace {

// Oscillator, watchdog, power-up timer and brown-out, first on every part here.
const std::vector<OptionPlace> kCommonPlaces = {
    {.listId = 1027, .y = 7},
    {.listId = 1026, .y = 26},
    {.listId = 1025, .y = 45},
    {.listId = 1023, .y = 64},
};

std::vector<OptionPlace> CommonPlacesAnd(std::vector<OptionPlace> more) {
  std::vector<OptionPlace> places = kCommonPlaces;
  places.insert(places.end(), more.begin(), more.end());
  return places;
}

WordDisplay Display(int staticId, const std::string& label, int x, int y) {
  return {.staticId = staticId,
          .label = label,
          .labelX = x - 37,
          .labelY = y,
          .labelWidth = 32,
          .labelHeight = 13,
          .x = x,
          .y = y};
}

OptionEditorTable OneColumn(int templateId, std::vector<OptionRow> rows) {
  const int bottom = rows.empty() ? 7 : rows.back().y + 19;
  return {.templateId = templateId,
          .width = 183,
          .height = bottom + 44,
          .listWidth = 95,
          .rows = std::move(rows),
          .displays = {Display(1019, "バイナリ:", 149, bottom + 2)},
          .buttonX = 65,
          .buttonY = bottom + 21};
}

OptionEditorTable TwoColumns(int templateId, std::vector<OptionRow> rows,
                             std::vector<WordDisplay> displays) {
  return {.templateId = templateId,
          .width = 343,
          .height = 204,
          .listWidth = 95,
          .rows = std::move(rows),
          .displays = std::move(displays),
          .buttonX = 150,
          .buttonY = 183};
}

}  // namespace

const OptionEditorTable& Conf818Table() {
  static const OptionEditorTable table =
      TwoColumns(144,
                 PlaceOptions(Conf818Options().options,
                              CommonPlacesAnd({{.listId = 1024, .y = 83},
                                               {.listId = 1022, .y = 102},
                                               {.listId = 1021, .y = 121},
                                               {.listId = 1020, .y = 140},
                                               {.listId = 1016, .y = 7, .column = 1},
                                               {.listId = 1029, .y = 26, .column = 1},
                                               {.listId = 1030, .y = 45, .column = 1}})),
                 {Display(1019, "バイナリ:", 308, 155)});
  return table;
}

const OptionEditorTable& Conf716Table() {
  static const OptionEditorTable table = OneColumn(
      145, PlaceOptions(Conf716Options().options,
                        CommonPlacesAnd({{.listId = 1030, .y = 83}, {.listId = 1020, .y = 102}})));
  return table;
}

const OptionEditorTable& Conf7xTable() {
  static const OptionEditorTable table = OneColumn(
      146, PlaceOptions(Conf7xOptions().options, CommonPlacesAnd({{.listId = 1020, .y = 83}})));
  return table;
}

const OptionEditorTable& Conf7x7Table() {
  static const OptionEditorTable table = TwoColumns(
      147,
      PlaceOptions(Conf7x7Options().options,
                   CommonPlacesAnd({{.listId = 1024, .y = 83},
                                    {.listId = 1030, .y = 102},
                                    {.listId = 1020, .y = 121},
                                    {.listId = 1029, .y = 7, .column = 1},
                                    {.listId = 1033, .y = 26, .column = 1},
                                    {.listId = 1034, .y = 45, .column = 1},
                                    {.listId = 1031, .y = 64, .column = 1},
                                    {.listId = 1032, .y = 83, .column = 1}})),
      {Display(1019, "コンフィグ1:", 308, 155), Display(1028, "コンフィグ2:", 308, 171)});
  return table;
}
