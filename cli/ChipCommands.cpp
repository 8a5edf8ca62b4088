#include "cli/ChipCommands.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Alert.h"
#include "app/ProgramSettings.h"
#include "cli/HexLoading.h"
#include "icsp/CProgrammer.h"
#include "icsp/DeviceDetection.h"
#include "image/HexFile.h"
#include "sim/PortBackend.h"

namespace {

struct ChipOptions {
  std::string file;
  std::string port;  // empty: the port of tesvo.ini
  std::string device = "auto";
  std::string simPart;
  std::string simFile;
  std::string only;  // write: program, data or config; empty: everything
};

// The core's messages (driver and port failures) as error lines.
class CliAlert : public Alert {
 public:
  explicit CliAlert(CliContext& context) : context_(context) {}
  void Show(std::string_view text) override { context_.Error(text); }

 private:
  CliContext& context_;
};

// Seconds on the clock the programmer runs on: real time on a real port, simulated time on
// a simulated one.
class ProgrammingClock {
 public:
  explicit ProgrammingClock(TimeSource& source) : source_(source) {}
  double Seconds() const {
    const int64_t frequency = source_.Frequency();
    if (frequency <= 0) {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
    }
    return static_cast<double>(source_.Counter()) / static_cast<double>(frequency);
  }

 private:
  TimeSource& source_;
};

const char* AreaName(ProgressArea area) {
  switch (area) {
    case ProgressArea::Erase:
      return "erase";
    case ProgressArea::Program:
      return "program";
    case ProgressArea::Data:
      return "data";
    case ProgressArea::Config:
      return "config";
  }
  return "";
}

// One error-stream line whenever an operation starts, passes a tenth of its steps or ends:
// area, percent and the elapsed time of the command. Formats into a fixed buffer.
class ProgressPrinter : public ProgressListener {
 public:
  ProgressPrinter(CliContext& context, const ProgrammingClock& clock)
      : context_(context), clock_(clock), start_(clock.Seconds()) {}

  void OnProgress(ProgressArea area, int done, int total) override {
    const int percent = static_cast<int>(static_cast<int64_t>(done) * 100 / total);
    const int tenth = percent / 10;
    if (area == area_ && tenth == lastTenth_) return;
    area_ = area;
    lastTenth_ = tenth;
    char line[64];
    std::snprintf(line, sizeof line, "%s %3d%% %.2f s", AreaName(area), percent,
                  clock_.Seconds() - start_);
    context_.Error(line);
  }

 private:
  CliContext& context_;
  const ProgrammingClock& clock_;
  double start_;
  std::optional<ProgressArea> area_;
  int lastTenth_ = -1;
};

// The port backend, the programmer on the chosen port and the image of the chosen device,
// for one command.
class ChipSession {
 public:
  ChipSession(CliContext& context, const ChipOptions& options)
      : context_(context), options_(options), alert_(context) {}

  // Opens the port; ChipExit/CliExit status on failure, kOk when ready.
  int Open() {
    const ProgramSettings settings = ReadProgramSettings(context_.Ini());
    const std::string portName = options_.port.empty() ? settings.port : options_.port;
    PortBackendOverrides overrides;
    if (!options_.simPart.empty()) overrides.simPart = options_.simPart;
    if (!options_.simFile.empty()) overrides.simFile = options_.simFile;
    std::string error;
    std::optional<PortBackendSettings> backendSettings =
        ReadPortBackendSettings(context_.Ini(), overrides, &error);
    if (!backendSettings) {
      context_.Error(error);
      return CliExit::kFileFailed;
    }
    if (overrides.simPart) backendSettings->simPort = portName;  // the chip sits on this port
    backend_ = PortBackend::Make(*backendSettings, &error);
    if (!backend_) {
      context_.Error(error);
      return ChipExit::kPortFailed;
    }
    programmer_ = std::make_unique<CProgrammer>(backend_->Io(), backend_->Time(), alert_);
    if (!programmer_->port.Ready()) return ChipExit::kPortFailed;
    if (!programmer_->port.SelectPortByName(portName)) return ChipExit::kPortFailed;
    programmer_->port.SetClkCycleTime(settings.clkCycleTime);
    clock_.emplace(backend_->Time());
    progress_.emplace(context_, *clock_);
    programmer_->SetProgressListener(&*progress_);
    return CliExit::kOk;
  }

  // Makes the device of --device current, detecting it for "auto".
  int ChooseDevice() {
    if (context_.Devices().empty()) return CliExit::kFileFailed;
    std::optional<int32_t> index;
    if (IsAuto(options_.device)) {
      const Detection detection = DetectDevice(*programmer_, context_.Devices());
      if (!detection.index) {
        context_.Error("      失敗!\n手動で設定してください");
        context_.Error(DevidText(detection.devid) +
                       " matches no device row; name it with --device");
        return ChipExit::kNoDevice;
      }
      index = detection.index;
    } else {
      index = context_.FindDevice(options_.device);
      if (!index) return context_.ExitCodeOfMissingDevice();
    }
    image = context_.BlankImageFor(*index);
    return CliExit::kOk;
  }

  static std::string DevidText(uint16_t devid) {
    char text[32];
    std::snprintf(text, sizeof text, "devid %u (0x%03X)", devid, devid);
    return text;
  }

  CProgrammer& Programmer() { return *programmer_; }
  double Seconds() const { return clock_->Seconds(); }

  MemoryImage image;

 private:
  static bool IsAuto(std::string_view name) {
    return name.size() == 4 && (name[0] | 0x20) == 'a' && (name[1] | 0x20) == 'u' &&
           (name[2] | 0x20) == 't' && (name[3] | 0x20) == 'o';
  }

  CliContext& context_;
  const ChipOptions& options_;
  CliAlert alert_;
  std::unique_ptr<PortBackend> backend_;
  std::unique_ptr<CProgrammer> programmer_;  // after the backend, so that it goes first
  std::optional<ProgrammingClock> clock_;
  std::optional<ProgressPrinter> progress_;
};

std::string WithAddress(std::string_view message, int32_t index) {
  char address[32];
  std::snprintf(address, sizeof address, "\nアドレス:%04xH", static_cast<unsigned>(index));
  return std::string(message) + address;
}

std::string WithSeconds(std::string_view message, double start, double end) {
  char seconds[32];
  // Whole seconds, truncated, as the window counts them.
  std::snprintf(seconds, sizeof seconds, "  %d秒", static_cast<int>(end - start));
  return std::string(message) + seconds;
}

// Opens the session and chooses the device; the status of the first step that failed.
int Prepare(ChipSession& session) {
  const int status = session.Open();
  if (status != CliExit::kOk) return status;
  return session.ChooseDevice();
}

int ProgramArea(CliContext& context, ChipSession& session, int32_t mode) {
  CProgrammer& programmer = session.Programmer();
  if (programmer.WriteVerifyProgram(mode, session.image)) return CliExit::kOk;
  context.Error(WithAddress("プログラム領域書き込み失敗!", programmer.firstFailProgram));
  return ChipExit::kAreaFailed;
}

int DataArea(CliContext& context, ChipSession& session, int32_t mode) {
  CProgrammer& programmer = session.Programmer();
  if (programmer.WriteVerifyData(mode, session.image)) return CliExit::kOk;
  context.Error(WithAddress("データ領域書き込み失敗!", programmer.firstFailData));
  return ChipExit::kAreaFailed;
}

int ConfigArea(CliContext& context, ChipSession& session, int32_t mode) {
  if (session.Programmer().WriteVerifyConfig(mode, session.image)) return CliExit::kOk;
  context.Error("コンフィグ領域書き込み失敗!");
  return ChipExit::kAreaFailed;
}

// The worse of two statuses: any failure over the HEX file's outside-device warning.
int Worse(int a, int b) {
  if (a != CliExit::kOk && a != CliExit::kOutsideDevice) return a;
  return b != CliExit::kOk ? b : a;
}

int Write(CliContext& context, const ChipOptions& options) {
  ChipSession session(context, options);
  if (const int status = Prepare(session); status != CliExit::kOk) return status;
  const int loaded = LoadHexFile(context, options.file, session.image);
  if (loaded == CliExit::kFileFailed) return loaded;
  const DeviceInfo& device = session.image.Current();
  CProgrammer& programmer = session.Programmer();

  if (options.only.empty()) {
    programmer.EraseDevice(device.devType, device.waitTERA);
    const double start = session.Seconds();
    // All three areas run whatever the earlier ones gave, each reporting its own failure.
    const int program = ProgramArea(context, session, kWriteAfterErase);
    const int data = DataArea(context, session, kWriteAfterErase);
    const int config = ConfigArea(context, session, kWriteAfterErase);
    const int status = Worse(Worse(program, data), config);
    if (status != CliExit::kOk) return status;
    context.Out() << WithSeconds("書き込み完了!", start, session.Seconds()) << '\n';
    return loaded;
  }
  if (options.only == "program") {
    const double start = session.Seconds();
    if (const int status = ProgramArea(context, session, kWriteArea); status != CliExit::kOk) {
      return status;
    }
    context.Out() << WithSeconds("プログラム領域書き込み完了!", start, session.Seconds()) << '\n';
  } else if (options.only == "data") {
    if (const int status = DataArea(context, session, kWriteArea); status != CliExit::kOk) {
      return status;
    }
    context.Out() << "データ領域書き込み完了!\n";
  } else {
    if (const int status = ConfigArea(context, session, kWriteArea); status != CliExit::kOk) {
      return status;
    }
    context.Out() << "コンフィグ領域書き込み完了!\n";
  }
  return loaded;
}

int Verify(CliContext& context, const ChipOptions& options) {
  ChipSession session(context, options);
  if (const int status = Prepare(session); status != CliExit::kOk) return status;
  const int loaded = LoadHexFile(context, options.file, session.image);
  if (loaded == CliExit::kFileFailed) return loaded;
  CProgrammer& programmer = session.Programmer();
  int status = CliExit::kOk;
  if (!programmer.WriteVerifyProgram(kVerifyOnly, session.image)) {
    context.Error(WithAddress("プログラム領域べりファイ失敗", programmer.firstFailProgram));
    status = ChipExit::kAreaFailed;
  }
  if (!programmer.WriteVerifyData(kVerifyOnly, session.image)) {
    context.Error(WithAddress("データ領域べりファイ失敗", programmer.firstFailData));
    status = ChipExit::kAreaFailed;
  }
  if (!programmer.WriteVerifyConfig(kVerifyOnly, session.image)) {
    context.Error("コンフィグべりファイ失敗");
    status = ChipExit::kAreaFailed;
  }
  context.Out() << "べりファイ完了\n";
  return Worse(status, loaded);
}

int Read(CliContext& context, const ChipOptions& options) {
  ChipSession session(context, options);
  if (const int status = Prepare(session); status != CliExit::kOk) return status;
  CProgrammer& programmer = session.Programmer();
  programmer.ReadProgram(session.image);
  programmer.ReadData(session.image);
  programmer.ReadConfig(session.image);
  HexFile hex;
  if (!hex.WriteHexFile(options.file, session.image)) {
    context.Error(options.file + ": cannot be written; nothing was saved");
    return CliExit::kFileFailed;
  }
  context.Out() << "読み込み完了\n";
  return CliExit::kOk;
}

int Erase(CliContext& context, const ChipOptions& options) {
  ChipSession session(context, options);
  if (const int status = Prepare(session); status != CliExit::kOk) return status;
  const DeviceInfo& device = session.image.Current();
  session.Programmer().EraseDevice(device.devType, device.waitTERA);
  context.Out() << "消去完了!\n";
  return CliExit::kOk;
}

int Identify(CliContext& context, const ChipOptions& options) {
  ChipSession session(context, options);
  if (const int status = session.Open(); status != CliExit::kOk) return status;
  const DeviceList& devices = context.Devices();
  if (devices.empty()) return CliExit::kFileFailed;
  const Detection detection = DetectDevice(session.Programmer(), devices);
  context.Out() << ChipSession::DevidText(detection.devid) << '\n';
  if (!detection.index) {
    context.Error(ChipSession::DevidText(detection.devid) + " matches no device row");
    return ChipExit::kNoDevice;
  }
  for (const DeviceInfo& row : devices) {
    if (row.devid == detection.devid) context.Out() << row.devName << '\n';
  }
  return CliExit::kOk;
}

using Runner = int (*)(CliContext&, const ChipOptions&);

struct CommandSpec {
  const char* name;
  const char* description;
  Runner run;
  const char* fileHelp;  // null: the command takes no file
  bool withDevice;
};

constexpr CommandSpec kChipCommands[] = {
    {"id", "Read the chip's device ID and name the matching device rows", Identify, nullptr, false},
    {"write",
     "Erase the chip, then write program, data and configuration, each verified (with --only: "
     "write that area alone, without erasing)",
     Write, "Intel HEX file to write", true},
    {"verify", "Compare the chip's program, data and configuration with a HEX file", Verify,
     "Intel HEX file to compare with", true},
    {"read", "Read the chip into a blank image and save it as a HEX file", Read,
     "Intel HEX file to create", true},
    {"erase", "Erase the whole chip", Erase, nullptr, true},
};

}  // namespace

void AddChipCommands(CliCommands& commands) {
  for (const CommandSpec& spec : kChipCommands) {
    auto options = std::make_shared<ChipOptions>();
    const Runner run = spec.run;
    CLI::App* command =
        commands.Add(spec.name, spec.description,
                     [options, run](CliContext& context) { return run(context, *options); });
    if (spec.fileHelp != nullptr)
      command->add_option("file", options->file, spec.fileHelp)->required();
    command->add_option("--port", options->port,
                        "LPT1 to LPT3 or COM1 to COM4 (default: the port of tesvo.ini)");
    if (spec.withDevice) {
      command->add_option("--device", options->device,
                          "device name of tesvo.ini, or auto to detect it (default auto)");
    }
    command->add_option("--sim", options->simPart,
                        "put a simulated chip of this part (e.g. 16F877A) on the port");
    command->add_option("--sim-file", options->simFile,
                        "keep the simulated chip's memory in this file between runs");
    if (spec.run == Write) {
      command->add_option("--only", options->only, "write one area alone: program, data or config")
          ->check(CLI::IsMember({"program", "data", "config"}));
    }
  }
}
