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
  return Fill(CalibrationText().readsDisagree, {what, Hex4(reads.first), Hex4(reads.second)});
}

}  // namespace

const CalibrationTexts& CalibrationText() {
  return ForLanguage(kCalibrationTextsJapanese, kCalibrationTextsEnglish);
}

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
        text += std::string(CalibrationText().bandGap) + ":" + Hex4(*calibration.bandGap);
      }
      return text;
    case CalibrationKind::kWords:
      if (calibration.words.empty()) return std::nullopt;
      text = CalibrationText().words;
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
  return Fill(CalibrationText().osccalWarning,
              {Hex4(static_cast<uint32_t>(family.calibrationAddress)), Hex4(*calibration.osccal)});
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
    line(Fill(CalibrationText().osccalNotRetlw, {Hex4(*read.osccal)}));
  }
  if (read.bandGapReads && !read.bandGapReads->Agree()) {
    line(ReadsText(CalibrationText().bandGap, *read.bandGapReads));
  }
  return text;
}

std::string UnknownText(const ChipCalibration& read) {
  return DoubtText(read) + std::string(CalibrationText().notErased);
}

std::string NotKeptText(const ChipCalibration& keep) {
  std::string values;
  if (keep.osccal && IsRetlw(*keep.osccal)) values = "OSCCAL:" + Hex4(*keep.osccal);
  if (keep.bandGap) {
    if (!values.empty()) values += "  ";
    values += std::string(CalibrationText().bandGap) + ":" + Hex4(*keep.bandGap);
  }
  return Fill(CalibrationText().notKept, {values});
}

}  // namespace calibration_texts
