#include "image/HexFileTexts.h"

#include "image/HexFile.h"

namespace hex_texts {
const HexFileTexts& HexFileText() {
  return ForLanguage(kHexFileTextsJapanese, kHexFileTextsEnglish);
}

std::string WideWordsText(int count) {
  return Fill(HexFileText().wideWords, {std::to_string(count)});
}

std::string DroppedDataBytesText(int count) {
  return Fill(HexFileText().droppedDataBytes, {std::to_string(count)});
}

std::vector<std::string> LoadNotes(const HexFile& hex) {
  std::vector<std::string> notes;
  if (hex.WideWords() > 0) notes.push_back(WideWordsText(hex.WideWords()));
  if (hex.DroppedDataBytes() > 0) notes.push_back(DroppedDataBytesText(hex.DroppedDataBytes()));
  return notes;
}
}  // namespace hex_texts
