#include "ui/config/OptionTables.h"

// The editors of the parts with factory calibration; their options are the core's
// (image/ConfigOptionsCalibrated.cpp).

namespace {

// The places of the options the 12F683/16F690 family and the 16F88x share in word 1.
const std::vector<OptionPlace> kWord1Places = {
    {.listId = 1027, .y = 7},
    {.listId = 1026, .y = 26},
    {.listId = 1025, .y = 45},
    {.listId = 1024, .y = 64},
    {.listId = 1023, .y = 83},
    {.listId = 1021, .y = 102},
    {.listId = 1020, .y = 121},
    {.listId = 1031, .y = 7, .column = 1},
    {.listId = 1032, .y = 26, .column = 1},
};

std::vector<OptionPlace> Word1PlacesAnd(std::vector<OptionPlace> more) {
  std::vector<OptionPlace> places = kWord1Places;
  places.insert(places.end(), more.begin(), more.end());
  return places;
}

OptionEditorTable TwoColumns(int templateId, std::vector<OptionRow> rows) {
  return {
      templateId, 343, 204, 95, std::move(rows), {{1019, "バイナリ:", 271, 155, 32, 13, 308, 155}},
      150,        183};
}

}  // namespace

const OptionEditorTable& Conf629Table() {
  static const OptionEditorTable table{
      140,
      183,
      184,
      95,
      PlaceOptions(Conf629Options().options, {{.listId = 1027, .y = 7},
                                              {.listId = 1026, .y = 26},
                                              {.listId = 1025, .y = 45},
                                              {.listId = 1024, .y = 64},
                                              {.listId = 1023, .y = 83},
                                              {.listId = 1021, .y = 102},
                                              {.listId = 1020, .y = 121}}),
      {{1019, "バイナリ:", 117, 142, 29, 13, 149, 142}},
      65,
      160};
  return table;
}

const OptionEditorTable& Conf690Table() {
  static const OptionEditorTable table =
      TwoColumns(141, PlaceOptions(Conf690Options().options, kWord1Places));
  return table;
}

const OptionEditorTable& Conf635Table() {
  static const OptionEditorTable table =
      TwoColumns(142, PlaceOptions(Conf635Options().options,
                                   Word1PlacesAnd({{.listId = 1033, .y = 45, .column = 1}})));
  return table;
}

const OptionEditorTable& Conf88xTable() {
  static const OptionEditorTable table = [] {
    std::vector<OptionRow> rows = PlaceOptions(
        Conf88xOptions().options, Word1PlacesAnd({{.listId = 1022, .y = 140},
                                                  {.listId = 1029, .y = 45, .column = 1},
                                                  {.listId = 1016, .y = 64, .column = 1},
                                                  {.listId = 1030, .y = 83, .column = 1}}));
    OptionEditorTable table = TwoColumns(143, std::move(rows));
    table.displays = {{1019, "コンフィグ1:", 271, 155, 32, 13, 308, 155},
                      {1028, "コンフィグ2:", 271, 171, 32, 13, 308, 171}};
    return table;
  }();
  return table;
}
