#pragma once

#include <string>
#include <vector>

#include "image/ConfigOptions.h"
#include "image/DeviceInfo.h"

// A configuration word told in the family's options, as tesvo-cli explains it: each option
// with the editor's label and item and the gputils name of the choice, and warnings for the
// settings that lock users out of the chip or surprise them.

struct ExplainedOption {
  std::string label;
  std::string item;
  std::string gputils;  // the part's header name of the choice; empty when it has none
  int word = 0;
};

enum class ConfigWarningKind {
  kCodeProtect,
  kDataProtect,
  kMasterClearOffInternalOscillator,
  kLowVoltage,
  kWatchdog,
  kUnimplementedBits,
};

struct ConfigWarning {
  ConfigWarningKind kind;
  std::string text;
};

struct ConfigExplanation {
  int words = 1;
  bool hasOptions = false;  // false: the family's word is entered as a number
  std::vector<ExplainedOption> options;
  std::vector<ConfigWarning> warnings;

  // Code or data protection is on: what the chip holds can no longer be read back.
  bool Protects() const;
};

ConfigExplanation ExplainConfig(const DeviceInfo& device, const ConfigWords& words);

// One __CONFIG line per configuration word, of the part's gputils names, that gpasm assembles
// back into `words` (bits 15-14 aside, which no configuration word holds). A word no names
// can express in full gets the rest as one more term: the word with ones wherever the names
// already give a zero.
std::vector<std::string> GpasmConfigLines(const DeviceInfo& device, const ConfigWords& words);
