#include "image/ConfigExplain.h"

#include <cstdio>

#include "image/ConfigExplainTexts.h"
#include "image/FamilyTraits.h"

namespace {

constexpr uint16_t kWordBits = 0x3FFF;

std::string Hex4(uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value));
  return text;
}

// The header's constant for a choice: every bit set but those the option owns.
uint16_t ChoiceConstant(const ConfigOption& option, int index) {
  return static_cast<uint16_t>((kWordBits & ~OptionMask(option.bits)) |
                               EncodeOption(option.bits, index));
}

int LastIndex(const ConfigOption& option) {
  return static_cast<int>(option.items.size()) - 1;
}

struct Decoded {
  const ConfigOption* option;
  int index;
};

std::vector<Decoded> DecodeAll(const FamilyOptions& family, const ConfigWords& words) {
  std::vector<Decoded> decoded;
  for (const ConfigOption& option : family.options) {
    const int index = DecodeOption(option.bits, words[static_cast<size_t>(option.word)]);
    if (index >= 0 && index <= LastIndex(option)) decoded.push_back({&option, index});
  }
  return decoded;
}

const Decoded* WithRole(const std::vector<Decoded>& decoded, OptionRole role) {
  for (const Decoded& d : decoded)
    if (d.option->role == role) return &d;
  return nullptr;
}

// The editor's item for a protection that is on, where the option reads it so; otherwise (a
// 16F84 word whose CP bits are not all alike) the bits themselves.
std::string ProtectingChoice(const Decoded* choice, uint16_t word, uint16_t bits) {
  if (choice != nullptr) return choice->option->items[static_cast<size_t>(choice->index)].text;
  return Fill(ConfigExplainText().protectingBits,
              {Hex4(static_cast<uint16_t>(word & bits)), Hex4(bits)});
}

// Whether protection is on comes from the family's protection bits, as everywhere else; the
// options only name the choice.
void AddProtectionWarnings(const std::vector<Decoded>& decoded, const DeviceInfo& device,
                           uint16_t word, std::vector<ConfigWarning>& warnings) {
  const ProtectedAreas areas = ProtectedAreasOf(device, word);
  const CodeProtectBits& bits = FamilyTraitsOf(device.devType).protectBits;
  if (areas.program) {
    const Decoded* code = WithRole(decoded, OptionRole::kCodeProtect);
    const bool named = code != nullptr && code->index != LastIndex(*code->option);
    warnings.push_back({ConfigWarningKind::kCodeProtect,
                        Fill(ConfigExplainText().codeProtect,
                             {ProtectingChoice(named ? code : nullptr, word, bits.program)})});
  }
  if (areas.data) {
    warnings.push_back(
        {ConfigWarningKind::kDataProtect, std::string(ConfigExplainText().dataProtect)});
  }
}

void AddWarnings(const FamilyOptions& family, const std::vector<Decoded>& decoded,
                 const DeviceInfo& device, const ConfigWords& words,
                 std::vector<ConfigWarning>& warnings) {
  AddProtectionWarnings(decoded, device, words[0], warnings);
  const Decoded* clear = WithRole(decoded, OptionRole::kMasterClear);
  const Decoded* oscillator = WithRole(decoded, OptionRole::kOscillator);
  if (clear && clear->index == 0 && oscillator &&
      oscillator->option->items[oscillator->index].internalOscillator) {
    warnings.push_back({ConfigWarningKind::kMasterClearOffInternalOscillator,
                        std::string(ConfigExplainText().masterClearOffInternalOscillator)});
  }
  if (const Decoded* lvp = WithRole(decoded, OptionRole::kLowVoltage); lvp && lvp->index == 1) {
    warnings.push_back(
        {ConfigWarningKind::kLowVoltage, std::string(ConfigExplainText().lowVoltage)});
  }
  if (const Decoded* wdt = WithRole(decoded, OptionRole::kWatchdog); wdt && wdt->index == 1) {
    warnings.push_back({ConfigWarningKind::kWatchdog, std::string(ConfigExplainText().watchdog)});
  }
  for (int w = 0; w < family.words; ++w) {
    const auto at = static_cast<size_t>(w);
    const auto stray =
        static_cast<uint16_t>((words[at] ^ kWordBits) & ~family.implemented[at] & 0xFFFF);
    if (stray == 0) continue;
    char address[16];
    std::snprintf(address, sizeof address, "0x%04X", static_cast<unsigned>(device.configBase + w));
    warnings.push_back(
        {ConfigWarningKind::kUnimplementedBits,
         Fill(ConfigExplainText().unimplementedBits,
              {std::to_string(w + 1), address, Hex4(stray), Hex4(family.implemented[at])})});
  }
}

}  // namespace

bool ConfigExplanation::Protects() const {
  for (const ConfigWarning& warning : warnings) {
    if (warning.kind == ConfigWarningKind::kCodeProtect ||
        warning.kind == ConfigWarningKind::kDataProtect)
      return true;
  }
  return false;
}

ConfigExplanation ExplainConfig(const DeviceInfo& device, const ConfigWords& words) {
  const FamilyOptions family = ConfigOptionsOf(device.devType);
  ConfigExplanation explanation;
  explanation.words = family.words;
  explanation.hasOptions = !family.options.empty();
  const std::vector<Decoded> decoded = DecodeAll(family, words);
  for (const Decoded& d : decoded) {
    const OptionItem& item = d.option->items[static_cast<size_t>(d.index)];
    explanation.options.push_back({.label = d.option->label,
                                   .item = item.text,
                                   .gputils = GputilsNameOn(device.devName, item),
                                   .word = d.option->word});
  }
  AddWarnings(family, decoded, device, words, explanation.warnings);
  return explanation;
}

std::vector<std::string> GpasmConfigLines(const DeviceInfo& device, const ConfigWords& words) {
  const FamilyOptions family = ConfigOptionsOf(device.devType);
  std::vector<std::string> lines;
  for (int w = 0; w < family.words; ++w) {
    const auto word = static_cast<uint16_t>(words[static_cast<size_t>(w)] & kWordBits);
    std::string terms;
    uint16_t named = kWordBits;
    for (const ConfigOption& option : family.options) {
      if (option.word != w) continue;
      const int index = DecodeOption(option.bits, word);
      if (index < 0 || index > LastIndex(option)) continue;
      const std::string name = GputilsNameOn(device.devName, option.items[index]);
      const uint16_t constant = ChoiceConstant(option, index);
      // A name that clears a bit the word has set would take that bit away.
      if (name.empty() || (word & ~constant) != 0) continue;
      terms += (terms.empty() ? "" : " & ") + name;
      named &= constant;
    }
    if (terms.empty() || named != word) {
      const auto rest = static_cast<uint16_t>(word | (~named & kWordBits));
      terms += (terms.empty() ? "H'" : " & H'") + Hex4(rest) + "'";
    }
    const std::string target = family.words > 1 ? "_CONFIG" + std::to_string(w + 1) + ", " : "";
    lines.push_back("\t__CONFIG " + target + terms);
  }
  return lines;
}
