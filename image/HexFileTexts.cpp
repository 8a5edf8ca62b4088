#include "image/HexFileTexts.h"

namespace hex_texts {
std::string WideWordsText(int count) {
  return "14ビットを超える語を14ビットで読み込みました（" + std::to_string(count) + "語）";
}
}  // namespace hex_texts
