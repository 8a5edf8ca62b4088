#include "ui/config/OptionTables.h"

namespace {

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

}  // namespace

std::vector<OptionRow> OptionRowsOf(const OptionEditorRow& editor) {
  const std::vector<ConfigOption>& options = editor.options().options;
  std::vector<OptionRow> rows;
  for (size_t i = 0; i < options.size() && i < editor.places.size(); ++i)
    rows.push_back(PlaceOption(options[i], editor.places[i]));
  return rows;
}
