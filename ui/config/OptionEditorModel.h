#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/config/OptionTables.h"

// The list index of every row, read from the words the editor opened with.
std::vector<int> DecodeSelections(const std::vector<OptionRow>& rows, const ConfigWords& words);

// Word `word` rebuilt from every row's selection: the bits of the rows that edit it are
// cleared and set again from their indices; bits no row covers keep their value in `opened`.
uint16_t RebuildWord(const std::vector<OptionRow>& rows, const std::vector<int>& selections,
                     int word, uint16_t opened);

// The live value inside an editor: four lower-case digits and a capital H ("3f72H").
std::string LiveValueText(uint16_t word);
