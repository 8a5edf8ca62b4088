#include "icsp/CalibrationTexts.h"

#include <cstdio>

namespace calibration_texts {
namespace {

std::string Hex4(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04XH", static_cast<unsigned>(value));
  return text;
}

}  // namespace

std::optional<std::string> ValuesText(const FamilyTraits& family,
                                      const ChipCalibration& calibration) {
  std::string text;
  switch (family.calibration) {
    case CalibrationKind::kNone:
      return std::nullopt;
    case CalibrationKind::kOsccalAndBandGap:
      if (!calibration.osccal && !calibration.bandGap) return std::nullopt;
      if (calibration.osccal) text = "OSCCAL:" + Hex4(*calibration.osccal);
      if (calibration.bandGap) {
        if (!text.empty()) text += "  ";
        text += "バンドギャップ:" + Hex4(*calibration.bandGap);
      }
      return text;
    case CalibrationKind::kWords:
      if (calibration.words.empty()) return std::nullopt;
      text = "キャリブレーションワード";
      for (size_t k = 0; k < calibration.words.size(); ++k) {
        text += " " + Hex4(static_cast<uint32_t>(family.calibrationAddress) + k) + ":" +
                Hex4(calibration.words[k]);
      }
      return text;
  }
  return std::nullopt;
}

std::optional<std::string> OsccalWarning(const FamilyTraits& family,
                                         const ChipCalibration& calibration) {
  if (family.calibration != CalibrationKind::kOsccalAndBandGap || !calibration.osccal ||
      IsRetlw(*calibration.osccal)) {
    return std::nullopt;
  }
  return "警告: OSCCAL(" + Hex4(static_cast<uint32_t>(family.calibrationAddress)) + ")の値 " +
         Hex4(*calibration.osccal) +
         " がRETLW(34xxH)ではありません\n工場出荷時の校正値が失われています。"
         "以前に読み込んだ値をtesvo-cli osccalで書き戻してください";
}

}  // namespace calibration_texts
