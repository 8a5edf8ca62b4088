#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "app/IniFile.h"
#include "cli/JsonValue.h"
#include "icsp/CommandPosition.h"
#include "image/DeviceInfo.h"
#include "image/MemoryImage.h"

// Exit statuses of tesvo-cli.
namespace CliExit {
inline constexpr int kOk = 0;
inline constexpr int kOutsideDevice = 1;  // the HEX file loaded, but words fell outside the device
inline constexpr int kFileFailed = 2;     // a file did not load or could not be written
inline constexpr int kFailed = 70;        // an unforeseen error (an exception) ended the command
inline constexpr int kUsage = 64;         // wrong usage, an unknown device name included
}  // namespace CliExit

// What every command works with: the settings file named by --ini, its device rows, and the
// two output streams. Errors go to `err` as one plain line each, starting "tesvo-cli: ".
class CliContext {
 public:
  CliContext(std::filesystem::path iniPath, std::ostream& out, std::ostream& err);

  const IniFile& Ini() const { return ini_; }
  // The settings are the user's copy of `shipped`, whose device rows come first.
  void SetShippedSettings(std::filesystem::path shipped) {
    ini_.SetShippedFile(std::move(shipped));
  }
  // The standard output, for what a command makes: a listing, a dump, a HEX file ("-").
  std::ostream& Out() { return out_; }
  // Where a command's result lines go: the standard output, unless that carries a HEX file
  // (then the error stream, so that the file stays whole) or the JSON report (then nowhere:
  // the report holds the results).
  std::ostream& Report() { return json_ ? discarded_ : dataOnOutput_ ? err_ : out_; }

  // --json: the command's results go into one JSON object, written on the output at its end
  // with the exit status and every error line (JsonReport).
  void SetJson(bool json) { json_ = json; }
  bool Json() const { return json_; }
  JsonValue& JsonReport() { return report_; }
  // The report with the status and the messages, as one line.
  std::string FinishedJsonReport(int status);
  // The standard output carries the HEX file a command makes ("-" as its name).
  void PutDataOnOutput();
  void SetBinaryOutput(void (*binaryOutput)()) { binaryOutput_ = binaryOutput; }
  bool DataOnOutput() const { return dataOnOutput_; }

  // The whole standard input, for "-" as the HEX file to load, or nullopt with the reason.
  // Once taken it answers no question: a protecting write then needs --yes.
  std::optional<std::string> TakeStandardInput(std::string* reason);
  // An error line; the JSON report lists them all.
  void Error(std::string_view message);
  // A progress line on the error stream, which no report keeps.
  void ProgressLine(std::string_view line);
  // The error stream is a terminal: progress rewrites one line there.
  void SetErrorTerminal(bool isTerminal) { errIsTerminal_ = isTerminal; }
  bool ErrorIsTerminal() const { return errIsTerminal_; }
  // Shows `text` as the error stream's live line, in place of the one before; `finished`
  // ends the line. Any other error line ends it first.
  void LiveLine(std::string_view text, bool finished);
  void EndLiveLine();

  // --quiet: only the result, no progress.
  void SetQuiet(bool quiet) { quiet_ = quiet; }
  bool Quiet() const { return quiet_; }

  // The port backend of the run is the simulator: every result line carries its mark.
  void SetSimulated(bool simulated) { simulated_ = simulated; }
  bool Simulated() const { return simulated_; }
  // A command's result on the output, as one line, with the simulator's mark where it ran.
  void ResultLine(std::string_view text);

  // Where the running chip command has got; a new command starts from a fresh one.
  CommandPosition& Position() { return position_; }

  // A question on the error stream, the answer read from In().
  void Prompt(std::string_view question);

  // The input the user answers on; none until SetInput, which reads as an empty input.
  void SetInput(std::istream& in, bool isTerminal) {
    in_ = &in;
    inIsTerminal_ = isTerminal;
  }
  std::istream& In() { return in_ != nullptr ? *in_ : noInput_; }
  bool InputIsTerminal() const { return in_ != nullptr && inIsTerminal_ && !inputTaken_; }

  // The device rows of the settings file, read on first use. Empty, with the reason already
  // reported, when the file holds none.
  const DeviceList& Devices();

  // The row a --device argument names: devName compared without case, the leading "PIC" on
  // either side optional ("16f877a" finds PIC16F877A); the first such row. Nothing, with the
  // reason reported, when there is none; `ExitCodeOfMissingDevice` then tells the status.
  std::optional<int32_t> FindDevice(std::string_view name);
  int ExitCodeOfMissingDevice() const { return missingDeviceExit_; }

  // A blank image that holds every device row, with row `index` current.
  MemoryImage BlankImageFor(int32_t index);

 private:
  IniFile ini_;
  std::ostream& out_;
  std::ostream& err_;
  bool errIsTerminal_ = false;
  bool liveLineOpen_ = false;
  bool quiet_ = false;
  bool simulated_ = false;
  CommandPosition position_;
  std::istream* in_ = nullptr;
  bool inIsTerminal_ = false;
  bool inputTaken_ = false;
  bool dataOnOutput_ = false;
  bool json_ = false;
  JsonValue report_ = JsonValue::Object();
  JsonValue messages_ = JsonValue::Array();
  std::ostream discarded_{nullptr};
  void (*binaryOutput_)() = nullptr;
  std::istream noInput_{nullptr};
  std::optional<DeviceList> devices_;
  int missingDeviceExit_ = CliExit::kUsage;
};
