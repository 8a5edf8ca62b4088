#include "backend/doctor/DoctorReport.h"

std::string_view FindingLevelName(FindingLevel level) {
  switch (level) {
    case FindingLevel::kOk:
      return "ok";
    case FindingLevel::kNote:
      return "note";
    case FindingLevel::kWarning:
      return "warning";
    case FindingLevel::kProblem:
      return "problem";
  }
  return "";
}

void DoctorReport::Close() {
  usable = !HasProblem();
  verdict =
      usable ? subject + " can be used" : subject + " cannot be used: put right the problems above";
}
