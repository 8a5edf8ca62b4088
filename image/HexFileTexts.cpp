#include "image/HexFileTexts.h"

#include "image/HexFile.h"

namespace hex_texts {
std::string WideWordsText(int count) {
  return "14ビットを超える語を14ビットで読み込みました（" + std::to_string(count) + "語）";
}

std::string DroppedDataBytesText(int count) {
  return "データEEPROMは各語の下位バイトだけを使うため、値のある上位バイトを読み込みませんでした"
         "（" +
         std::to_string(count) + "バイト）";
}

std::vector<std::string> LoadNotes(const HexFile& hex) {
  std::vector<std::string> notes;
  if (hex.WideWords() > 0) notes.push_back(WideWordsText(hex.WideWords()));
  if (hex.DroppedDataBytes() > 0) notes.push_back(DroppedDataBytesText(hex.DroppedDataBytes()));
  return notes;
}
}  // namespace hex_texts
