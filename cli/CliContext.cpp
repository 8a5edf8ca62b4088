#include "cli/CliContext.h"

#include <utility>

#include "app/DeviceDatabase.h"
#include "backend/SimulatorMark.h"
#include "cli/CliTexts.h"
#include "file/FileSizeLimit.h"
#include "file/Utf8Path.h"
#include "image/NameMatch.h"

CliContext::CliContext(std::filesystem::path iniPath, std::ostream& out, std::ostream& err)
    : ini_(std::move(iniPath)), out_(out), err_(err) {}

void CliContext::Error(std::string_view message) {
  EndLiveLine();
  err_ << "tesvo-cli: " << message << '\n';
  if (json_) messages_.Push(message);
}

void CliContext::ProgressLine(std::string_view line) {
  EndLiveLine();
  err_ << "tesvo-cli: " << line << '\n';
}

std::string CliContext::FinishedJsonReport(int status) {
  report_.Set("status", status);
  report_.Set("ok", status == CliExit::kOk);
  report_.Set("messages", messages_);
  return report_.Text();
}

void CliContext::LiveLine(std::string_view text, bool finished) {
  // Back to the line's start, the new text, and the rest of the old one cleared.
  err_ << '\r' << text << "\x1b[K";
  liveLineOpen_ = !finished;
  if (finished) err_ << '\n';
  err_ << std::flush;
}

void CliContext::EndLiveLine() {
  if (!liveLineOpen_) return;
  liveLineOpen_ = false;
  err_ << '\n' << std::flush;
}

void CliContext::ResultLine(std::string_view text) {
  std::ostream& report = Report();
  report << text;
  if (simulated_) report << ' ' << SimulatorMark();
  report << '\n';
}

void CliContext::PutDataOnOutput() {
  if (!dataOnOutput_ && binaryOutput_ != nullptr) {
    out_.flush();
    binaryOutput_();
  }
  dataOnOutput_ = true;
}

std::optional<std::string> CliContext::TakeStandardInput(std::string* reason) {
  inputTaken_ = true;
  std::string bytes;
  if (in_ == nullptr) return bytes;
  char chunk[4096];
  std::istream& in = In();
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
    if (bytes.size() > kMaxReadBytes) {
      *reason = Fill(CliText().inputTooLarge, {std::to_string(kMaxReadBytes)});
      return std::nullopt;
    }
  }
  if (in.bad()) {
    *reason = std::string(CliText().inputUnreadable);
    return std::nullopt;
  }
  return bytes;
}

void CliContext::Prompt(std::string_view question) {
  EndLiveLine();
  err_ << "tesvo-cli: " << question << std::flush;
}

const DeviceList& CliContext::Devices() {
  if (!devices_) {
    devices_ = ReadDeviceRows(ini_);
    if (devices_->empty()) {
      Error(Fill(CliText().noDeviceRows, {Utf8OfPath(ini_.Path())}));
    }
  }
  return *devices_;
}

std::optional<int32_t> CliContext::FindDevice(std::string_view name) {
  const DeviceList& devices = Devices();
  if (devices.empty()) {
    missingDeviceExit_ = CliExit::kFileFailed;
    return std::nullopt;
  }
  for (size_t i = 0; i < devices.size(); ++i) {
    if (SamePartName(devices[i].devName, name)) return static_cast<int32_t>(i);
  }
  missingDeviceExit_ = CliExit::kUsage;
  Error(Fill(CliText().noSuchDevice, {name, Utf8OfPath(ini_.Path())}));
  return std::nullopt;
}

MemoryImage CliContext::BlankImageFor(int32_t index) {
  MemoryImage image;
  for (const DeviceInfo& device : Devices()) image.AddDevice(device);
  image.SetCurrentDevice(index);
  return image;
}
