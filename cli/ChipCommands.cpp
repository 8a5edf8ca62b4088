#include "cli/ChipCommands.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Alert.h"
#include "app/ProgramSettings.h"
#include "backend/OpenPortBackend.h"
#include "backend/PortStop.h"
#include "backend/RestingPortIo.h"
#include "cli/ChipReport.h"
#include "cli/CliHelpTexts.h"
#include "cli/CliTexts.h"
#include "cli/ConfigCommand.h"
#include "cli/HexLoading.h"
#include "cli/PortArgument.h"
#include "cli/ProgressPrinter.h"
#include "cli/StopSignals.h"
#include "file/Utf8Path.h"
#include "icsp/CProgrammer.h"
#include "icsp/CalibrationTexts.h"
#include "icsp/ChipCommandRunner.h"
#include "icsp/ChipCommandTexts.h"
#include "image/HexFile.h"
#include "port/ProgrammingClock.h"

namespace {

struct ChipOptions {
  std::string file;
  std::string port;     // empty: the port of tesvo.ini
  std::string backend;  // empty: the one tesvo.ini and the port name
  std::string device = "auto";
  std::string simPart;
  std::string simFile;
  std::string only;    // write: program, data or config; empty: everything
  std::string osccal;  // osccal: the RETLW word to write
  bool yes = false;    // write: a word that protects the chip needs no question
  bool force = false;  // go on with a chip whose ID is another part's, erase without calibration
  std::string givenOsccal;  // write, erase: the OSCCAL to put back where the chip's is unknown
};

// The core's messages (driver and port failures) as error lines.
class CliAlert : public Alert {
 public:
  explicit CliAlert(CliContext& context) : context_(context) {}
  void Show(std::string_view text) override { context_.Error(text); }

 private:
  CliContext& context_;
};

// The window's words for a chip that gave no device ID, as an error line.
int ReportNoAnswer(CliContext& context) {
  ChipOutcome outcome;
  outcome.Fail(ChipFault::kNoAnswer);
  context.Error(*chip_texts::FaultText(outcome));
  return ChipExit::kNoAnswer;
}

// A port that could not be opened: the file and the system's reason as the backend gives
// them, and the command that looks into what stands in the way.
std::string PortFailureText(std::string_view portName, const std::string& why) {
  const std::string text = why.empty() ? Fill(CliText().portNotOpened, {portName}) : why;
  return Fill(CliText().portDoctorAdvice, {text, portName});
}

// The port backend, the programmer on the chosen port and the image of the chosen device,
// for one command.
class ChipSession {
 public:
  ChipSession(CliContext& context, const ChipOptions& options)
      : context_(context), options_(options), alert_(context) {}
  // On the way out nothing may throw: a stop request now only keeps the lines at rest.
  ~ChipSession() {
    if (port_) port_->Disarm();
  }
  ChipSession(const ChipSession&) = delete;
  ChipSession& operator=(const ChipSession&) = delete;

  // Opens the port; ChipExit/CliExit status on failure, kOk when ready.
  int Open() {
    signals_.emplace();
    const ProgramSettings settings = ReadProgramSettings(context_.Ini());
    const std::string& shownPort = options_.port.empty() ? settings.port : options_.port;
    SimulatorOverrides overrides{.port = shownPort};
    if (!options_.simPart.empty()) overrides.simPart = options_.simPart;
    if (!options_.simFile.empty()) overrides.simFile = PathFromUtf8(options_.simFile);
    std::string why;
    const std::optional<std::string> backendName =
        ChooseBackend({.backend = options_.backend,
                       .port = options_.port,
                       .settingsPort = settings.port,
                       .simulated = overrides.simPart || overrides.simFile},
                      &why);
    if (!backendName) {
      context_.Error(why);
      return CliExit::kUsage;
    }
    PortBackendError error;
    std::optional<PortBackendSettings> backendSettings =
        ReadPortBackendSettings(context_.Ini(), overrides, &error, *backendName);
    if (!backendSettings) {
      context_.Error(error.text);
      return CliExit::kFileFailed;
    }
    std::string portName = shownPort;
    if (!options_.port.empty()) {
      const std::optional<std::string> chosen =
          ChoosePort(options_.port, *backendSettings, &why, options_.backend);
      if (!chosen) {
        context_.Error(why);
        return CliExit::kUsage;
      }
      portName = *chosen;
    }
    backend_ = OpenPortBackend(*backendSettings, &error);
    if (!backend_) {
      context_.Error(error.text);
      return error.failure == PortBackendFailure::kSettings ? CliExit::kFileFailed
                                                            : ChipExit::kPortFailed;
    }
    context_.SetSimulated(backend_->Simulated());
    if (context_.Json()) {
      context_.JsonReport().Set("port", shownPort);
      context_.JsonReport().Set("simulated", backend_->Simulated());
    }
    port_ = std::make_unique<RestingPortIo>(backend_->Io());
    programmer_ = std::make_unique<CProgrammer>(*port_, backend_->Time(), alert_);
    if (!programmer_->port.Ready()) return ChipExit::kPortFailed;
    if (!programmer_->port.SelectPortByName(portName)) {
      context_.Error(PortFailureText(shownPort, backend_->ClaimFailure()));
      return ChipExit::kPortFailed;
    }
    programmer_->port.SetClkCycleTime(settings.clkCycleTime);
    programmer_->SetWriteBlankWords(settings.writeBlankWords);
    runner_.emplace(*programmer_, backend_->Time());
    clock_.emplace(backend_->Time());
    programmer_->SetProgressListener(&context_.Position());
    if (!context_.Quiet()) {
      progress_.emplace(context_, *clock_, context_.Position());
      context_.Position().Forward(&*progress_);
    }
    return CliExit::kOk;
  }

  // Makes the device of --device current, detecting it for "auto".
  int ChooseDevice() {
    if (context_.Devices().empty()) return CliExit::kFileFailed;
    std::optional<int32_t> index;
    if (IsAuto(options_.device)) {
      const Detection detection = runner_->Detect(context_.Devices());
      // An empty socket is told as every chip command tells it; the window's "set it by
      // hand" is for an ID it does not know, which --device names here.
      if (detection.Unanswered()) {
        const int status = ReportNoAnswer(context_);
        context_.Error(CliText().noIdReadsTheSame);
        return status;
      }
      if (!detection.index) {
        context_.Error(Fill(CliText().devidNameIt, {DevidText(detection.devid)}));
        return ChipExit::kNoDevice;
      }
      index = detection.index;
    } else {
      index = context_.FindDevice(options_.device);
      if (!index) return context_.ExitCodeOfMissingDevice();
    }
    image = context_.BlankImageFor(*index);
    if (context_.Json()) context_.JsonReport().Set("part", image.Current().devName);
    return CliExit::kOk;
  }

  static std::string DevidText(uint16_t devid) {
    char text[32];
    std::snprintf(text, sizeof text, "devid %u (0x%03X)", devid, devid);
    return text;
  }

  ChipCommandRunner& Chip() { return *runner_; }

  // The progress display learns the command once the device is chosen.
  void ExpectCommand(ChipCommand command) {
    context_.Position().Expect(command, image.ProgramWords(), image.DataBytes());
    if (progress_) progress_->Expect(image.Current(), command);
  }
  CProgrammer& Programmer() { return *programmer_; }

  MemoryImage image;

 private:
  static bool IsAuto(std::string_view name) {
    return name.size() == 4 && (name[0] | 0x20) == 'a' && (name[1] | 0x20) == 'u' &&
           (name[2] | 0x20) == 't' && (name[3] | 0x20) == 'o';
  }

  CliContext& context_;
  const ChipOptions& options_;
  CliAlert alert_;
  std::optional<StopSignals> signals_;  // first, so that it goes last
  std::unique_ptr<PortBackend> backend_;
  std::unique_ptr<RestingPortIo> port_;
  std::unique_ptr<CProgrammer> programmer_;  // after the backend, so that it goes first
  std::optional<ChipCommandRunner> runner_;
  std::optional<ProgrammingClock> clock_;
  std::optional<ProgressPrinter> progress_;
};

// Opens the session and chooses the device; the status of the first step that failed.
int Prepare(ChipSession& session) {
  const int status = session.Open();
  if (status != CliExit::kOk) return status;
  return session.ChooseDevice();
}

std::optional<uint16_t> ParseWord(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] | 0x20) == 'x') {
    text.remove_prefix(2);
    base = 16;
  }
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || value > 0x3FFF)
    return std::nullopt;
  return static_cast<uint16_t>(value);
}

// Each failing area as an error line, with its first failing address, as it happens; another
// part in the socket is gone on with only under --force, and said so.
class AreaFailurePrinter : public ChipCommandListener {
 public:
  AreaFailurePrinter(CliContext& context, ChipCommand command, const ChipOptions& options)
      : context_(context), command_(command), options_(options) {}
  void AfterArea(const AreaOutcome& area) override {
    ReportArea(context_, area);
    if (!area.ok) context_.Error(chip_texts::FailureText(command_, area, true));
  }
  bool GoOnWithOtherPart(const PartMismatch& mismatch) override {
    if (options_.force) context_.Error(chip_texts::MismatchText(mismatch) + " (--force)");
    return options_.force;
  }
  // --osccal stands in for an OSCCAL the chip does not give; the band-gap bits have no such
  // stand-in, and without them, or without any value, only --force erases.
  CalibrationAnswer CalibrationUnknown(const ChipCalibration& read) override {
    const std::optional<uint16_t> given =
        options_.givenOsccal.empty() ? std::nullopt : ParseWord(options_.givenOsccal);
    if (given && read.bandGap) return {.erase = true, .osccal = given};
    if (!options_.force) return {};
    context_.Error(calibration_texts::DoubtText(read));
    context_.Error(CliText().forcedWithoutCalibration);
    return {.erase = true, .osccal = given};
  }

 private:
  CliContext& context_;
  ChipCommand command_;
  const ChipOptions& options_;
};

int ExitOf(const ChipOutcome& outcome) {
  switch (outcome.fault) {
    case ChipFault::kNone:
      break;
    case ChipFault::kNoAnswer:
    case ChipFault::kStoppedAnswering:
    case ChipFault::kNeedsVppFirst:
    case ChipFault::kPassUnanswered:
      return ChipExit::kNoAnswer;
    case ChipFault::kNotErased:
      return ChipExit::kAreaFailed;
    case ChipFault::kUnsteadyRead:
      return ChipExit::kUnsteadyRead;
    case ChipFault::kProtected:
      return ChipExit::kProtected;
    case ChipFault::kOutOfReach:
      return ChipExit::kOutOfReach;
    case ChipFault::kNotSaved:
      return CliExit::kFileFailed;
    case ChipFault::kWrongPart:
      return ChipExit::kWrongPart;
    case ChipFault::kCalibrationUnknown:
      return ChipExit::kCalibrationUnknown;
    case ChipFault::kCalibrationNotKept:
      break;
  }
  return ChipExit::kAreaFailed;
}

// Why the outcome cannot be trusted, where it names a fault, and what to do about another part.
void ReportFault(CliContext& context, const ChipOutcome& outcome) {
  if (const std::optional<std::string> fault = chip_texts::FaultText(outcome)) {
    context.Error(*fault);
  }
  if (outcome.fault == ChipFault::kWrongPart) context.Error(CliText().wrongPartAdvice);
  if (outcome.fault == ChipFault::kCalibrationUnknown) context.Error(CliText().calibrationAdvice);
}

// A command refused before anything reached the chip: the reason and its status.
int Refused(CliContext& context, const ChipOutcome& outcome) {
  ReportFault(context, outcome);
  return ExitOf(outcome);
}

// The chip's calibration values on the output, and the warning for a lost OSCCAL.
void ShowCalibration(CliContext& context, const FamilyTraits& family,
                     const ChipCalibration& calibration) {
  if (const std::optional<std::string> values = calibration_texts::ValuesText(family, calibration))
    context.Report() << *values << '\n';
  if (const std::optional<std::string> warning =
          calibration_texts::OsccalWarning(family, calibration)) {
    context.Error(*warning);
  }
}

bool WritesConfig(ChipCommand command) {
  return command == ChipCommand::kWriteAll || command == ChipCommand::kWriteConfig;
}

bool LoadsFile(ChipCommand command) {
  return command != ChipCommand::kRead && command != ChipCommand::kErase;
}

// One chip command on the chip of the session: the HEX file loaded first where the command
// takes one, a read saved after (a code-protected chip's too, with its own status). Failing areas
// are reported as they fail, the completion message of a command that succeeded on the output. A
// failed area's status goes over the HEX file's outside-device warning.
int RunOnChip(CliContext& context, const ChipOptions& options, ChipCommand command) {
  if (!options.givenOsccal.empty()) {
    const std::optional<uint16_t> osccal = ParseWord(options.givenOsccal);
    if (!osccal || !IsRetlw(*osccal)) {
      context.Error(Fill(CliText().givenOsccalNotRetlw, {options.givenOsccal}));
      return CliExit::kUsage;
    }
  }
  if (command == ChipCommand::kRead && options.file == kStandardStream) {
    if (context.Json()) {
      context.Error(CliText().readToOutputWithJson);
      return CliExit::kUsage;
    }
    context.PutDataOnOutput();
  }
  if (context.Json() && (LoadsFile(command) || command == ChipCommand::kRead))
    context.JsonReport().Set("file", options.file);
  ChipSession session(context, options);
  if (const int status = Prepare(session); status != CliExit::kOk) return status;
  int loaded = CliExit::kOk;
  if (LoadsFile(command)) {
    loaded = LoadHexFile(context, options.file, session.image);
    if (loaded == CliExit::kFileFailed) return loaded;
  }
  if (WritesConfig(command)) {
    if (const int confirmed = ConfirmConfigWrite(context, session.image, options.yes);
        confirmed != CliExit::kOk)
      return confirmed;
  }
  AreaFailurePrinter failures(context, command, options);
  session.ExpectCommand(command);
  const ChipOutcome outcome = session.Chip().Run(command, session.image, &failures);
  context.EndLiveLine();
  ReportOutcome(context, outcome);
  // Only what the chip gave without fault is saved as its contents.
  if (command == ChipCommand::kRead && outcome.ok &&
      !SaveHexFile(context, options.file, session.image, CliText().nothingSaved)) {
    return CliExit::kFileFailed;
  }
  ReportFault(context, outcome);
  // A failed verify ends on its failures and status: the window's closing box after them
  // would read as a success here.
  if (const std::optional<std::string> closing = chip_texts::ClosingText(command, outcome);
      closing && outcome.ok) {
    context.ResultLine(*closing);
    if (context.Json()) context.JsonReport().Set("result", *closing);
  }
  if (outcome.fault == ChipFault::kNone && calibration_texts::ReadsCalibration(command)) {
    const ChipCalibration& calibration = session.Programmer().Calibration();
    ReportCalibration(context, calibration);
    if (command == ChipCommand::kRead) {
      ShowCalibration(context, session.image.Family(), calibration);
    } else if (const std::optional<std::string> warning =
                   calibration_texts::OsccalWarning(session.image.Family(), calibration)) {
      context.Error(*warning);
    }
  }
  if (const std::optional<std::string> protection = chip_texts::ProtectionText(outcome)) {
    context.Error(*protection);
    return ChipExit::kProtected;
  }
  return outcome.ok ? loaded : ExitOf(outcome);
}

ChipCommand WriteCommandOf(std::string_view only) {
  if (only == "program") return ChipCommand::kWriteProgram;
  if (only == "data") return ChipCommand::kWriteData;
  if (only == "config") return ChipCommand::kWriteConfig;
  return ChipCommand::kWriteAll;
}

int Write(CliContext& context, const ChipOptions& options) {
  return RunOnChip(context, options, WriteCommandOf(options.only));
}

int Verify(CliContext& context, const ChipOptions& options) {
  return RunOnChip(context, options, ChipCommand::kVerify);
}

int Read(CliContext& context, const ChipOptions& options) {
  return RunOnChip(context, options, ChipCommand::kRead);
}

int Erase(CliContext& context, const ChipOptions& options) {
  return RunOnChip(context, options, ChipCommand::kErase);
}

int Identify(CliContext& context, const ChipOptions& options) {
  ChipSession session(context, options);
  if (const int status = session.Open(); status != CliExit::kOk) return status;
  const DeviceList& devices = context.Devices();
  if (devices.empty()) return CliExit::kFileFailed;
  const Detection detection = session.Chip().Detect(devices);
  context.ResultLine(ChipSession::DevidText(detection.devid));
  JsonValue& report = context.JsonReport();
  if (context.Json()) {
    report.Set("devid", detection.Unanswered() ? JsonValue() : JsonValue(detection.devid));
    report.Set("part", JsonValue());
    report.Set("parts", JsonValue::Array());
  }
  if (detection.Unanswered()) return ReportNoAnswer(context);
  if (!detection.index) {
    context.Error(Fill(CliText().devidMatchesNoRow, {ChipSession::DevidText(detection.devid)}));
    return ChipExit::kNoDevice;
  }
  for (const DeviceInfo& row : devices) {
    if (row.devid != detection.devid) continue;
    context.Report() << row.devName << '\n';
    if (context.Json()) report["parts"].Push(row.devName);
  }
  // Rows that share an ID are of one family: its calibration is read once.
  const DeviceInfo& row = devices[static_cast<size_t>(*detection.index)];
  if (context.Json()) report.Set("part", row.devName);
  const FamilyTraits& family = FamilyTraitsOf(row.devType);
  if (family.calibration != CalibrationKind::kNone) {
    const ChipCalibration& calibration = session.Programmer().ReadCalibrationOf(row);
    ReportCalibration(context, calibration);
    ShowCalibration(context, family, calibration);
  }
  return CliExit::kOk;
}

std::string Word(uint16_t word) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", word);
  return text;
}

// Writes a given OSCCAL value into a chip of the 12F629 family whose OSCCAL an earlier erase
// lost: the value must be a RETLW, and a word that is there is never written over.
int WriteOsccalValue(CliContext& context, const ChipOptions& options) {
  const std::optional<uint16_t> osccal = ParseWord(options.osccal);
  if (!osccal || !IsRetlw(*osccal)) {
    context.Error(Fill(CliText().osccalNotRetlw, {options.osccal}));
    return CliExit::kUsage;
  }
  ChipSession session(context, options);
  if (const int status = Prepare(session); status != CliExit::kOk) return status;
  const DeviceInfo& row = session.image.Current();
  const FamilyTraits& family = session.image.Family();
  if (family.calibration != CalibrationKind::kOsccalAndBandGap) {
    context.Error(Fill(CliText().noOsccalWord, {row.devName}));
    return CliExit::kUsage;
  }
  AreaFailurePrinter printer(context, ChipCommand::kWriteProgram, options);
  if (const ChipOutcome checked = session.Chip().CheckSelectedPart(session.image, &printer);
      !checked.ok) {
    return Refused(context, checked);
  }
  CProgrammer& programmer = session.Programmer();
  if (programmer.WriteOsccal(row, *osccal, options.force)) {
    if (std::string why; !programmer.port.FlushHardware(&why)) {
      ChipOutcome outcome;
      outcome.notSavedReason = why;
      outcome.Fail(ChipFault::kNotSaved);
      context.Error(*chip_texts::FaultText(outcome));
      return ExitOf(outcome);
    }
    context.ResultLine(Fill(CliText().osccalWritten, {Word(*osccal)}));
    if (context.Json()) context.JsonReport().Set("osccal", *osccal);
    return CliExit::kOk;
  }
  const uint16_t now = programmer.Calibration().osccal.value_or(0x3FFF);
  if (now != 0x3FFF && now != *osccal && !options.force) {
    context.Error(Fill(CliText().osccalAlreadyThere, {Word(now)}));
  } else if (now != 0x3FFF && now != *osccal && !programmer.Calibration().bandGap) {
    context.Error(calibration_texts::UnknownText(programmer.Calibration()));
  } else {
    context.Error(Fill(CliText().osccalReadsOther, {Word(now), Word(*osccal)}));
  }
  return ChipExit::kAreaFailed;
}

// Runs a chip command; a signal that asked it to stop gives 128 + the signal and says where
// the command stopped, an exception that ended it (the lines were put at rest on the way
// out) kFailed.
template <typename Command>
int RunStoppable(CliContext& context, std::string_view name, Command command) {
  ClearPortStop();
  context.Position() = CommandPosition();
  int status = CliExit::kOk;
  try {
    status = command();
  } catch (const PortStopped& stop) {
    context.EndLiveLine();
    context.Error(Fill(CliText().stoppedAt,
                       {SignalName(stop.Signal()), context.Position().Unfinished(), name}));
    return ExitStatusOfSignal(stop.Signal());
  } catch (const std::exception& error) {
    context.EndLiveLine();
    context.Error(Fill(CliText().endedByError, {name, error.what()}));
    return CliExit::kFailed;
  }
  if (const int signal = PortStopSignal(); signal != 0) {
    context.Error(Fill(CliText().stoppedBySignal, {SignalName(signal)}));
    return ExitStatusOfSignal(signal);
  }
  return status;
}

using Runner = int (*)(CliContext&, const ChipOptions&);

struct CommandSpec {
  const char* name;
  Text CliHelpTexts::*description;
  Runner run;
  Text CliHelpTexts::*fileHelp;  // null: the command takes no file
  bool withDevice;
};

constexpr CommandSpec kChipCommands[] = {
    {.name = "id",
     .description = &CliHelpTexts::id,
     .run = Identify,
     .fileHelp = nullptr,
     .withDevice = false},
    {.name = "write",
     .description = &CliHelpTexts::write,
     .run = Write,
     .fileHelp = &CliHelpTexts::writeFile,
     .withDevice = true},
    {.name = "verify",
     .description = &CliHelpTexts::verify,
     .run = Verify,
     .fileHelp = &CliHelpTexts::verifyFile,
     .withDevice = true},
    {.name = "read",
     .description = &CliHelpTexts::read,
     .run = Read,
     .fileHelp = &CliHelpTexts::readFile,
     .withDevice = true},
    {.name = "erase",
     .description = &CliHelpTexts::erase,
     .run = Erase,
     .fileHelp = nullptr,
     .withDevice = true},
    {.name = "osccal",
     .description = &CliHelpTexts::osccal,
     .run = WriteOsccalValue,
     .fileHelp = nullptr,
     .withDevice = true},
};

}  // namespace

void AddChipCommands(CliCommands& commands) {
  const CliHelpTexts& help = CliHelpText();
  const auto text = [](Text shown) { return std::string(shown); };
  for (const CommandSpec& spec : kChipCommands) {
    auto options = std::make_shared<ChipOptions>();
    const Runner run = spec.run;
    CLI::App* command = commands.Add(
        spec.name, text(help.*spec.description),
        [options, run, name = spec.name](CliContext& context) {
          return RunStoppable(context, name, [&] { return run(context, *options); });
        },
        CliCommands::Report::kTextOrJson);
    if (spec.fileHelp != nullptr)
      command->add_option("file", options->file, text(help.*spec.fileHelp))->required();
    if (spec.run == WriteOsccalValue)
      command->add_option("value", options->osccal, text(help.osccalValue))->required();
    command->add_option("--port", options->port, text(help.port));
    command->add_option("--backend", options->backend, text(help.backend));
    if (spec.withDevice) {
      command->add_option("--device", options->device, text(help.deviceOrAuto));
    }
    command->add_option("--sim", options->simPart, text(help.sim));
    command->add_option("--sim-file", options->simFile, text(help.simFile));
    if (spec.withDevice) {
      command->add_flag("--force", options->force, text(help.force));
    }
    if (spec.run == Write || spec.run == Erase) {
      command->add_option("--osccal", options->givenOsccal, text(help.givenOsccal));
    }
    if (spec.run == Write) {
      command->add_option("--only", options->only, text(help.only))
          ->check(CLI::IsMember({"program", "data", "config"}));
      command->add_flag("--yes", options->yes, text(help.yes));
    }
  }
}
