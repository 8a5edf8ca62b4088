#include "ui/config/OptionTables.h"

namespace {

WordDisplay Binary(int labelX, int labelY, int x, int y) {
  return {.staticId = 1019,
          .label = "バイナリ:",
          .labelX = labelX,
          .labelY = labelY,
          .labelWidth = 29,
          .labelHeight = 13,
          .x = x,
          .y = y};
}

}  // namespace

OptionRow PlaceOption(const ConfigOption& option, const OptionPlace& place) {
  OptionRow row{.label = option.label,
                .listId = place.listId,
                .items = {},
                .bits = option.bits,
                .y = place.y,
                .word = option.word,
                .column = place.column};
  for (const OptionItem& item : option.items) row.items.push_back(item.text);
  return row;
}

std::vector<OptionRow> PlaceOptions(const std::vector<ConfigOption>& options,
                                    const std::vector<OptionPlace>& places) {
  std::vector<OptionRow> rows;
  for (size_t i = 0; i < options.size() && i < places.size(); ++i)
    rows.push_back(PlaceOption(options[i], places[i]));
  return rows;
}

const OptionEditorTable& Conf84Table() {
  static const OptionEditorTable table{
      .templateId = 130,
      .width = 179,
      .height = 123,
      .listWidth = 80,
      .rows = PlaceOptions(Conf84Options().options, {{.listId = 1027, .y = 7},
                                                     {.listId = 1026, .y = 26},
                                                     {.listId = 1025, .y = 45},
                                                     {.listId = 1020, .y = 64}}),
      .displays = {Binary(109, 87, 144, 87)},
      .buttonX = 52,
      .buttonY = 102,
  };
  return table;
}

const OptionEditorTable& Conf628Table() {
  static const OptionEditorTable table{
      .templateId = 131,
      .width = 183,
      .height = 203,
      .listWidth = 95,
      .rows = PlaceOptions(Conf628Options().options, {{.listId = 1027, .y = 7},
                                                      {.listId = 1026, .y = 26},
                                                      {.listId = 1025, .y = 45},
                                                      {.listId = 1024, .y = 64},
                                                      {.listId = 1023, .y = 83},
                                                      {.listId = 1022, .y = 102},
                                                      {.listId = 1021, .y = 121},
                                                      {.listId = kCodeProtectListId, .y = 140}}),
      .displays = {Binary(117, 161, 149, 161)},
      .buttonX = 65,
      .buttonY = 179,
  };
  return table;
}

const OptionRow& Conf628CodeProtectPairs() {
  static const OptionRow row =
      PlaceOption(Conf628CodeProtectPairsOption(), {.listId = kCodeProtectListId, .y = 140});
  return row;
}

const OptionEditorTable& Conf8XXTable() {
  static const OptionEditorTable table{
      .templateId = 132,
      .width = 179,
      .height = 209,
      .listWidth = 80,
      .rows = PlaceOptions(Conf8XXOptions().options, {{.listId = 1027, .y = 7},
                                                      {.listId = 1026, .y = 26},
                                                      {.listId = 1025, .y = 45},
                                                      {.listId = 1023, .y = 64},
                                                      {.listId = 1022, .y = 83},
                                                      {.listId = 1016, .y = 102},
                                                      {.listId = 1021, .y = 121},
                                                      {.listId = 1020, .y = 140}}),
      .displays = {Binary(110, 165, 144, 166)},
      .buttonX = 62,
      .buttonY = 188,
  };
  return table;
}

const OptionEditorTable& Conf8XXATable() {
  static const OptionEditorTable table{
      .templateId = 139,
      .width = 179,
      .height = 230,
      .listWidth = 80,
      .rows = PlaceOptions(Conf8XXAOptions().options, {{.listId = 1027, .y = 7},
                                                       {.listId = 1026, .y = 26},
                                                       {.listId = 1025, .y = 45},
                                                       {.listId = 1023, .y = 64},
                                                       {.listId = 1022, .y = 83},
                                                       {.listId = 1016, .y = 102},
                                                       {.listId = 1029, .y = 119},
                                                       {.listId = 1021, .y = 138},
                                                       {.listId = 1020, .y = 157}}),
      .displays = {Binary(110, 182, 144, 183)},
      .buttonX = 62,
      .buttonY = 209,
  };
  return table;
}

const OptionEditorTable& Conf8788Table() {
  static const OptionEditorTable table{
      .templateId = 138,
      .width = 343,
      .height = 204,
      .listWidth = 95,
      .rows = PlaceOptions(Conf8788Options().options, {{.listId = 1027, .y = 7},
                                                       {.listId = 1026, .y = 26},
                                                       {.listId = 1025, .y = 45},
                                                       {.listId = 1024, .y = 64},
                                                       {.listId = 1023, .y = 83},
                                                       {.listId = 1022, .y = 102},
                                                       {.listId = 1021, .y = 121},
                                                       {.listId = 1020, .y = 140},
                                                       {.listId = 1016, .y = 7, .column = 1},
                                                       {.listId = 1029, .y = 26, .column = 1},
                                                       {.listId = 1030, .y = 45, .column = 1},
                                                       {.listId = 1031, .y = 64, .column = 1},
                                                       {.listId = 1032, .y = 83, .column = 1}}),
      .displays = {{.staticId = 1019,
                    .label = "コンフィグ1:",
                    .labelX = 271,
                    .labelY = 155,
                    .labelWidth = 32,
                    .labelHeight = 13,
                    .x = 308,
                    .y = 155},
                   {.staticId = 1028,
                    .label = "コンフィグ2:",
                    .labelX = 271,
                    .labelY = 171,
                    .labelWidth = 32,
                    .labelHeight = 13,
                    .x = 308,
                    .y = 171}},
      .buttonX = 150,
      .buttonY = 183,
  };
  return table;
}
