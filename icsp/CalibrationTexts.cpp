#include "icsp/CalibrationTexts.h"

#include <cstdio>
#include <string_view>

namespace calibration_texts {
namespace {

std::string Hex4(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04XH", static_cast<unsigned>(value));
  return text;
}

std::string ReadsText(std::string_view what, const CalibrationReads& reads) {
  return std::string(what) + "の2回の読み込みが一致しません(" + Hex4(reads.first) + ", " +
         Hex4(reads.second) + ")";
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

std::string DoubtText(const ChipCalibration& read) {
  std::string text;
  auto line = [&text](const std::string& reason) {
    if (!text.empty()) text += '\n';
    text += reason;
  };
  if (read.osccalReads && !read.osccalReads->Agree()) {
    line(ReadsText("OSCCAL", *read.osccalReads));
  } else if (read.osccal && !IsRetlw(*read.osccal)) {
    line("OSCCALの値 " + Hex4(*read.osccal) +
         " がRETLW(34xxH)ではありません(コードプロテクトされたチップは0000H、"
         "失われた値は3FFFHと読めます)");
  }
  if (read.bandGapReads && !read.bandGapReads->Agree()) {
    line(ReadsText("バンドギャップ", *read.bandGapReads));
  }
  return text;
}

std::string UnknownText(const ChipCalibration& read) {
  return DoubtText(read) + "\n消去すると工場出荷時の校正値が失われるため、消去しませんでした";
}

std::string NotKeptText(const ChipCalibration& keep) {
  std::string values;
  if (keep.osccal && IsRetlw(*keep.osccal)) values = "OSCCAL:" + Hex4(*keep.osccal);
  if (keep.bandGap) {
    if (!values.empty()) values += "  ";
    values += "バンドギャップ:" + Hex4(*keep.bandGap);
  }
  return "消去後に書き戻した校正値が読み戻せませんでした(書き戻した値 " + values +
         ")\nこの値を控えてください。OSCCALはtesvo-cli osccalで書き戻せます";
}

}  // namespace calibration_texts
