#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How much a finding stands in the way of the selected port.
enum class FindingLevel {
  kOk,       // a check that passed
  kNote,     // worth knowing, changes nothing
  kWarning,  // the port works, but not as well as it could
  kProblem,  // the port cannot be used until this is put right
};

struct DoctorFinding {
  FindingLevel level = FindingLevel::kOk;
  std::string text;  // one line, with what to do where something is wrong
};

// What the port doctor found on this machine, and whether the port tesvo.ini selects can be
// used as tesvo.ini says.
struct DoctorReport {
  std::vector<DoctorFinding> findings;
  std::string subject;  // the port and backend the verdict is about
  std::string verdict;  // the closing line, made by Close
  bool usable = false;

  void Add(FindingLevel level, std::string text) {
    findings.push_back({.level = level, .text = std::move(text)});
  }
  bool HasProblem() const {
    for (const DoctorFinding& finding : findings) {
      if (finding.level == FindingLevel::kProblem) return true;
    }
    return false;
  }
  // The verdict on what was found so far: usable while no finding is a problem.
  void Close();
};

// "ok", "note", "warning" or "problem": the word a finding's line starts with.
std::string_view FindingLevelName(FindingLevel level);
