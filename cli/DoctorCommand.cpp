#include "cli/DoctorCommand.h"

#include <memory>
#include <string>
#include <string_view>

#include "app/DeviceDatabase.h"
#include "app/ProgramSettings.h"
#include "app/SettingsPath.h"
#include "backend/OpenPortBackend.h"
#include "backend/doctor/ExaminePorts.h"
#include "backend/doctor/ProbeProgrammer.h"
#include "cli/ChipCommands.h"
#include "cli/CliHelpTexts.h"
#include "cli/CliTexts.h"
#include "cli/PortArgument.h"
#include "file/Utf8Path.h"

namespace {

struct DoctorOptions {
  std::string port;     // empty: the port of tesvo.ini
  std::string backend;  // empty: the one tesvo.ini and the port name
  bool probe = false;
};

struct LevelWord {
  FindingLevel level;
  Text CliTexts::*word;
};

// The level before each finding of the listing; the JSON report keeps FindingLevelName's.
constexpr LevelWord kLevelWords[] = {
    {.level = FindingLevel::kOk, .word = &CliTexts::doctorOk},
    {.level = FindingLevel::kNote, .word = &CliTexts::doctorNote},
    {.level = FindingLevel::kWarning, .word = &CliTexts::doctorWarning},
    {.level = FindingLevel::kProblem, .word = &CliTexts::doctorProblem},
};

std::string_view ShownLevel(FindingLevel level) {
  for (const LevelWord& entry : kLevelWords) {
    if (entry.level == level) return CliText().*entry.word;
  }
  return FindingLevelName(level);
}

void Print(CliContext& context, const DoctorReport& report, size_t from) {
  for (size_t i = from; i < report.findings.size(); ++i) {
    const DoctorFinding& finding = report.findings[i];
    context.Report() << ShownLevel(finding.level) << ": " << finding.text << '\n';
  }
}

void ReportFindings(CliContext& context, const DoctorReport& report) {
  JsonValue findings = JsonValue::Array();
  for (const DoctorFinding& finding : report.findings) {
    JsonValue entry = JsonValue::Object();
    entry.Set("level", FindingLevelName(finding.level));
    entry.Set("text", finding.text);
    findings.Push(std::move(entry));
  }
  JsonValue& json = context.JsonReport();
  json.Set("findings", std::move(findings));
  json.Set("verdict", report.verdict);
  json.Set("usable", report.usable);
}

int RunDoctor(CliContext& context, const DoctorOptions& options) {
  const ProgramSettings settings = ReadProgramSettings(context.Ini());
  std::string why;
  const std::optional<std::string> backendName = ChooseBackend(
      {.backend = options.backend, .port = options.port, .settingsPort = settings.port}, &why);
  if (!backendName) {
    context.Error(why);
    return CliExit::kUsage;
  }
  PortBackendError error;
  std::optional<PortBackendSettings> backend =
      ReadPortBackendSettings(context.Ini(), {}, &error, *backendName);
  if (!backend) {
    context.Error(error.text);
    return CliExit::kFileFailed;
  }
  std::string port = settings.port;
  if (!options.port.empty()) {
    const std::optional<std::string> chosen =
        ChoosePort(options.port, *backend, &why, options.backend);
    if (!chosen) {
      context.Error(why);
      return CliExit::kUsage;
    }
    port = *chosen;
  }
  DoctorRequest request{.backend = backend->backend,
                        .port = port,
                        .deviceFiles = backend->deviceFiles,
                        .portAddresses = backend->portAddresses,
                        .device = std::nullopt,
                        .program = RunningProgramPath().parent_path() / "tesvo"};
  const DeviceList devices = ReadDeviceRows(context.Ini());
  if (!devices.empty()) {
    request.device = devices[static_cast<size_t>(
        SelectedDeviceRow(devices, settings.selectDevice, settings.selectDeviceName))];
  }

  DoctorReport report = ExaminePorts(request);
  context.Report() << Fill(CliText().doctorSettings, {context.Ini().Path().string()}) << '\n';
  if (context.Json()) {
    context.JsonReport().Set("settings", Utf8OfPath(context.Ini().Path()));
    context.JsonReport().Set("backend", request.backend);
    context.JsonReport().Set("port", options.port.empty() ? port : options.port);
  }
  Print(context, report, 0);
  if (options.probe) {
    const size_t before = report.findings.size();
    if (!report.usable) {
      report.Add(FindingLevel::kNote, std::string(CliText().doctorProbeSkipped));
    } else if (std::unique_ptr<PortBackend> opened = OpenPortBackend(*backend, &error)) {
      ProbeProgrammer(*opened, request.port, report);
    } else {
      report.Add(FindingLevel::kProblem, Fill(CliText().doctorProbeFailed, {error.text}));
      report.Close();
    }
    Print(context, report, before);
  }
  context.Report() << Fill(CliText().doctorVerdict, {report.verdict}) << '\n';
  if (context.Json()) ReportFindings(context, report);
  return report.usable ? CliExit::kOk : ChipExit::kPortFailed;
}

}  // namespace

void AddDoctorCommand(CliCommands& commands) {
  const CliHelpTexts& help = CliHelpText();
  auto options = std::make_shared<DoctorOptions>();
  CLI::App* command = commands.Add(
      "doctor", std::string(help.doctor),
      [options](CliContext& context) { return RunDoctor(context, *options); },
      CliCommands::Report::kTextOrJson);
  command->add_option("--port", options->port, std::string(help.port));
  command->add_option("--backend", options->backend, std::string(help.backend));
  command->add_flag("--probe", options->probe, std::string(help.probe));
}
