#include "cli/ConfigCommand.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DeviceDatabase.h"
#include "app/ProgramSettings.h"
#include "cli/CliHelpTexts.h"
#include "cli/CliTexts.h"
#include "cli/HexLoading.h"

namespace {

struct ConfigOptions {
  std::string hexPath;
  std::vector<std::string> words;
  std::string device;  // empty: the device tesvo.ini selects
  bool gpasm = false;
};

// A hexadecimal word of one to four digits, with or without 0x.
std::optional<uint16_t> ParseWord(std::string text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.erase(0, 2);
  if (text.empty() || text.size() > 4) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return static_cast<uint16_t>(value);
}

std::optional<int32_t> ChosenDevice(CliContext& context, const std::string& name) {
  if (!name.empty()) return context.FindDevice(name);
  const DeviceList& devices = context.Devices();
  if (devices.empty()) return std::nullopt;
  const ProgramSettings settings = ReadProgramSettings(context.Ini());
  return SelectedDeviceRow(devices, settings.selectDevice, settings.selectDeviceName);
}

std::string WordHeading(const DeviceInfo& device, int word, uint16_t value) {
  char address[16];
  std::snprintf(address, sizeof address, "0x%04X", static_cast<unsigned>(device.configBase + word));
  char shown[16];
  std::snprintf(shown, sizeof shown, "%04X", static_cast<unsigned>(value));
  return Fill(CliText().configWord, {std::to_string(word + 1), address, shown});
}

void PrintExplanation(std::ostream& out, const DeviceInfo& device, const ConfigWords& words,
                      const ConfigExplanation& explanation) {
  out << Fill(CliText().configHeading, {device.devName}) << '\n';
  for (int w = 0; w < explanation.words; ++w) {
    out << WordHeading(device, w, words[static_cast<size_t>(w)]) << '\n';
    for (const ExplainedOption& option : explanation.options) {
      if (option.word != w) continue;
      out << "  " << option.label << ": " << option.item;
      if (!option.gputils.empty()) out << "  " << option.gputils;
      out << '\n';
    }
  }
  if (!explanation.hasOptions)
    out << Fill(CliText().configNoOptions, {std::to_string(device.devType)}) << '\n';
  for (const ConfigWarning& warning : explanation.warnings)
    out << Fill(CliText().warning, {warning.text}) << '\n';
}

void ReportExplanation(JsonValue& report, const DeviceInfo& device, const ConfigWords& words,
                       const ConfigExplanation& explanation) {
  report.Set("part", device.devName);
  JsonValue values = JsonValue::Array();
  for (int w = 0; w < explanation.words; ++w) {
    JsonValue word = JsonValue::Object();
    word.Set("address", device.configBase + w);
    word.Set("value", words[static_cast<size_t>(w)]);
    values.Push(std::move(word));
  }
  report.Set("words", std::move(values));
  report.Set("hasOptions", explanation.hasOptions);
  JsonValue options = JsonValue::Array();
  for (const ExplainedOption& option : explanation.options) {
    JsonValue entry = JsonValue::Object();
    entry.Set("word", option.word + 1);
    entry.Set("label", option.label);
    entry.Set("item", option.item);
    entry.Set("gputils", option.gputils.empty() ? JsonValue() : JsonValue(option.gputils));
    options.Push(std::move(entry));
  }
  report.Set("options", std::move(options));
  JsonValue warnings = JsonValue::Array();
  for (const ConfigWarning& warning : explanation.warnings) warnings.Push(warning.text);
  report.Set("warnings", std::move(warnings));
  JsonValue gpasm = JsonValue::Array();
  for (const std::string& line : GpasmConfigLines(device, words)) gpasm.Push(line);
  report.Set("gpasm", std::move(gpasm));
}

int Explain(CliContext& context, const ConfigOptions& options) {
  if (options.hexPath.empty() == options.words.empty() || options.words.size() > 2) {
    context.Error(CliText().configFileOrWord);
    return CliExit::kUsage;
  }
  const std::optional<int32_t> index = ChosenDevice(context, options.device);
  if (!index) {
    return options.device.empty() ? CliExit::kFileFailed : context.ExitCodeOfMissingDevice();
  }
  MemoryImage image = context.BlankImageFor(*index);
  int status = CliExit::kOk;
  if (!options.hexPath.empty()) {
    status = LoadHexFile(context, options.hexPath, image);
    if (status == CliExit::kFileFailed) return status;
  }
  for (size_t w = 0; w < options.words.size(); ++w) {
    const std::optional<uint16_t> word = ParseWord(options.words[w]);
    if (!word) {
      context.Error(Fill(CliText().configWordNotHex, {options.words[w]}));
      return CliExit::kUsage;
    }
    image.config[w] = *word;
  }
  const DeviceInfo& device = image.Current();
  const ConfigWords words = {image.config[0], image.config[1]};
  const ConfigExplanation explanation = ExplainConfig(device, words);
  if (context.Json()) ReportExplanation(context.JsonReport(), device, words, explanation);
  if (options.gpasm) {
    for (const std::string& line : GpasmConfigLines(device, words))
      context.Report() << line << '\n';
    PrintConfigWarnings(context, explanation);
  } else {
    PrintExplanation(context.Report(), device, words, explanation);
  }
  return status;
}

bool IsYes(const std::string& answer) {
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "YES" || answer == "Yes";
}

}  // namespace

void PrintConfigWarnings(CliContext& context, const ConfigExplanation& explanation) {
  for (const ConfigWarning& warning : explanation.warnings)
    context.Error(Fill(CliText().warning, {warning.text}));
}

int ConfirmConfigWrite(CliContext& context, const MemoryImage& image, bool yes) {
  const ConfigExplanation explanation =
      ExplainConfig(image.Current(), {image.config[0], image.config[1]});
  if (!explanation.Protects()) return CliExit::kOk;
  PrintConfigWarnings(context, explanation);
  if (yes) return CliExit::kOk;
  if (context.InputIsTerminal()) {
    context.Prompt(CliText().configProtectQuestion);
    std::string answer;
    if (std::getline(context.In(), answer) && IsYes(answer)) return CliExit::kOk;
  }
  context.Error(context.InputIsTerminal() ? CliText().configNotWritten
                                          : CliText().configNotWrittenNoTerminal);
  return ConfigExit::kNotConfirmed;
}

void AddConfigCommand(CliCommands& commands) {
  const CliHelpTexts& help = CliHelpText();
  auto options = std::make_shared<ConfigOptions>();
  CLI::App* command = commands.Add(
      "config", std::string(help.config),
      [options](CliContext& context) { return Explain(context, *options); },
      CliCommands::Report::kTextOrJson);
  command->add_option("file", options->hexPath, std::string(help.configFile));
  command->add_option("--word", options->words, std::string(help.word));
  command->add_option("--device", options->device, std::string(help.deviceSelected));
  command->add_flag("--gpasm", options->gpasm, std::string(help.gpasm));
}
