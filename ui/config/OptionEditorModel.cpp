#include "ui/config/OptionEditorModel.h"

#include <cstdio>

std::vector<int> DecodeSelections(const std::vector<OptionRow>& rows, const ConfigWords& words) {
  std::vector<int> selections;
  selections.reserve(rows.size());
  for (const OptionRow& row : rows)
    selections.push_back(DecodeOption(row.bits, words[static_cast<size_t>(row.word)]));
  return selections;
}

uint16_t RebuildWord(const std::vector<OptionRow>& rows, const std::vector<int>& selections,
                     int word, uint16_t opened) {
  uint16_t covered = 0;
  uint16_t set = 0;
  for (size_t i = 0; i < rows.size() && i < selections.size(); ++i) {
    if (rows[i].word != word) continue;
    covered |= OptionMask(rows[i].bits);
    set |= EncodeOption(rows[i].bits, selections[i]);
  }
  return static_cast<uint16_t>((opened & ~covered) | set);
}

std::string LiveValueText(uint16_t word) {
  char text[8];
  std::snprintf(text, sizeof text, "%04xH", static_cast<unsigned>(word));
  return text;
}
