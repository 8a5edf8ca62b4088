#include "ui/config/OptionTables.h"

// The option editors, one row each: the option list (image/ConfigOptions*.cpp) and where its
// lists, the live value of each word and the set button sit.

namespace {

// A word's display with a label 29 units wide, as the first editors have it.
WordDisplay Binary(int labelX, int labelY, int x, int y) {
  return {.staticId = 1019,
          .label = &ConfigEditorTexts::binary,
          .labelX = labelX,
          .labelY = labelY,
          .labelWidth = 29,
          .labelHeight = 13,
          .x = x,
          .y = y};
}

// A word's display with its 32-unit label just left of the value.
WordDisplay Display(int staticId, Text ConfigEditorTexts::*label, int x, int y) {
  return {.staticId = staticId,
          .label = label,
          .labelX = x - 37,
          .labelY = y,
          .labelWidth = 32,
          .labelHeight = 13,
          .x = x,
          .y = y};
}

const std::vector<WordDisplay> kOneWord = {Display(1019, &ConfigEditorTexts::binary, 308, 155)};
const std::vector<WordDisplay> kTwoWords = {Display(1019, &ConfigEditorTexts::config1, 308, 155),
                                            Display(1028, &ConfigEditorTexts::config2, 308, 171)};

// The two-column editors all have the same frame.
OptionEditorRow TwoColumns(const FamilyOptions& (*options)(), int templateId,
                           std::vector<OptionPlace> places, std::vector<WordDisplay> displays) {
  return {.options = options,
          .templateId = templateId,
          .width = 343,
          .height = 204,
          .listWidth = 95,
          .places = std::move(places),
          .displays = std::move(displays),
          .buttonX = 150,
          .buttonY = 183};
}

// A one-column editor of the later parts: the value and the button below the last list.
OptionEditorRow OneColumn(const FamilyOptions& (*options)(), int templateId,
                          std::vector<OptionPlace> places) {
  const int bottom = places.empty() ? 7 : places.back().y + 19;
  return {.options = options,
          .templateId = templateId,
          .width = 183,
          .height = bottom + 44,
          .listWidth = 95,
          .places = std::move(places),
          .displays = {Display(1019, &ConfigEditorTexts::binary, 149, bottom + 2)},
          .buttonX = 65,
          .buttonY = bottom + 21};
}

std::vector<OptionPlace> Joined(std::vector<OptionPlace> places,
                                const std::vector<OptionPlace>& more) {
  places.insert(places.end(), more.begin(), more.end());
  return places;
}

// Oscillator, watchdog, power-up timer and brown-out, first on the 16F818/819, 16F716, 16F7x
// and 16F7x7.
const std::vector<OptionPlace> k7xCommonPlaces = {
    {.listId = 1027, .y = 7},
    {.listId = 1026, .y = 26},
    {.listId = 1025, .y = 45},
    {.listId = 1023, .y = 64},
};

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

// The 16F627/628 and the A parts differ only in the code-protect list's items.
OptionEditorRow Conf628(const FamilyOptions& (*options)()) {
  return {.options = options,
          .templateId = 131,
          .width = 183,
          .height = 203,
          .listWidth = 95,
          .places = {{.listId = 1027, .y = 7},
                     {.listId = 1026, .y = 26},
                     {.listId = 1025, .y = 45},
                     {.listId = 1024, .y = 64},
                     {.listId = 1023, .y = 83},
                     {.listId = 1022, .y = 102},
                     {.listId = 1021, .y = 121},
                     {.listId = 1020, .y = 140}},
          .displays = {Binary(117, 161, 149, 161)},
          .buttonX = 65,
          .buttonY = 179};
}

std::vector<OptionEditorRow> MakeRows() {
  return {
      {.options = Conf84Options,
       .templateId = 130,
       .width = 179,
       .height = 123,
       .listWidth = 80,
       .places = {{.listId = 1027, .y = 7},
                  {.listId = 1026, .y = 26},
                  {.listId = 1025, .y = 45},
                  {.listId = 1020, .y = 64}},
       .displays = {Binary(109, 87, 144, 87)},
       .buttonX = 52,
       .buttonY = 102},
      Conf628(Conf628PairsOptions),
      Conf628(Conf628Options),
      {.options = Conf8XXOptions,
       .templateId = 132,
       .width = 179,
       .height = 209,
       .listWidth = 80,
       .places = {{.listId = 1027, .y = 7},
                  {.listId = 1026, .y = 26},
                  {.listId = 1025, .y = 45},
                  {.listId = 1023, .y = 64},
                  {.listId = 1022, .y = 83},
                  {.listId = 1016, .y = 102},
                  {.listId = 1021, .y = 121},
                  {.listId = 1020, .y = 140}},
       .displays = {Binary(110, 165, 144, 166)},
       .buttonX = 62,
       .buttonY = 188},
      TwoColumns(Conf8788Options, 138,
                 {{.listId = 1027, .y = 7},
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
                  {.listId = 1032, .y = 83, .column = 1}},
                 kTwoWords),
      {.options = Conf8XXAOptions,
       .templateId = 139,
       .width = 179,
       .height = 230,
       .listWidth = 80,
       .places = {{.listId = 1027, .y = 7},
                  {.listId = 1026, .y = 26},
                  {.listId = 1025, .y = 45},
                  {.listId = 1023, .y = 64},
                  {.listId = 1022, .y = 83},
                  {.listId = 1016, .y = 102},
                  {.listId = 1029, .y = 119},
                  {.listId = 1021, .y = 138},
                  {.listId = 1020, .y = 157}},
       .displays = {Binary(110, 182, 144, 183)},
       .buttonX = 62,
       .buttonY = 209},
      {.options = Conf629Options,
       .templateId = 140,
       .width = 183,
       .height = 184,
       .listWidth = 95,
       .places = {{.listId = 1027, .y = 7},
                  {.listId = 1026, .y = 26},
                  {.listId = 1025, .y = 45},
                  {.listId = 1024, .y = 64},
                  {.listId = 1023, .y = 83},
                  {.listId = 1021, .y = 102},
                  {.listId = 1020, .y = 121}},
       .displays = {Binary(117, 142, 149, 142)},
       .buttonX = 65,
       .buttonY = 160},
      TwoColumns(Conf690Options, 141, kWord1Places, kOneWord),
      TwoColumns(Conf635Options, 142,
                 Joined(kWord1Places, {{.listId = 1033, .y = 45, .column = 1}}), kOneWord),
      TwoColumns(Conf88xOptions, 143,
                 Joined(kWord1Places, {{.listId = 1022, .y = 140},
                                       {.listId = 1029, .y = 45, .column = 1},
                                       {.listId = 1016, .y = 64, .column = 1},
                                       {.listId = 1030, .y = 83, .column = 1}}),
                 kTwoWords),
      TwoColumns(Conf818Options, 144,
                 Joined(k7xCommonPlaces, {{.listId = 1024, .y = 83},
                                          {.listId = 1022, .y = 102},
                                          {.listId = 1021, .y = 121},
                                          {.listId = 1020, .y = 140},
                                          {.listId = 1016, .y = 7, .column = 1},
                                          {.listId = 1029, .y = 26, .column = 1},
                                          {.listId = 1030, .y = 45, .column = 1}}),
                 kOneWord),
      OneColumn(Conf716Options, 145,
                Joined(k7xCommonPlaces, {{.listId = 1030, .y = 83}, {.listId = 1020, .y = 102}})),
      OneColumn(Conf7xOptions, 146, Joined(k7xCommonPlaces, {{.listId = 1020, .y = 83}})),
      TwoColumns(Conf7x7Options, 147,
                 Joined(k7xCommonPlaces, {{.listId = 1024, .y = 83},
                                          {.listId = 1030, .y = 102},
                                          {.listId = 1020, .y = 121},
                                          {.listId = 1029, .y = 7, .column = 1},
                                          {.listId = 1033, .y = 26, .column = 1},
                                          {.listId = 1034, .y = 45, .column = 1},
                                          {.listId = 1031, .y = 64, .column = 1},
                                          {.listId = 1032, .y = 83, .column = 1}}),
                 kTwoWords),
  };
}

}  // namespace

std::span<const OptionEditorRow> OptionEditorRows() {
  static const std::vector<OptionEditorRow> rows = MakeRows();
  return rows;
}
