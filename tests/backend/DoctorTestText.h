#pragma once

#include <cctype>
#include <string>

#include "backend/doctor/DoctorReport.h"

// A table row's name as a test name: every character but letters and digits becomes "_".
inline std::string CaseName(const char* name) {
  std::string text;
  for (const char* c = name; *c != '\0'; ++c)
    text += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return text;
}

// The report's findings as tesvo-cli prints them, one "level: text" line each.
inline std::string FindingsText(const DoctorReport& report) {
  std::string text;
  for (const DoctorFinding& finding : report.findings)
    text += std::string(FindingLevelName(finding.level)) + ": " + finding.text + "\n";
  return text;
}
