#include "cli/DumpCommand.h"

#include <memory>
#include <string>
#include <string_view>

#include "cli/CliHelpTexts.h"
#include "cli/CliTexts.h"
#include "cli/HexLoading.h"
#include "file/Utf8Path.h"
#include "image/DumpViews.h"

namespace {

struct DumpOptions {
  std::string hexPath;
  std::string device;
};

// A view's text with its CR LF breaks as the terminal's line ends.
void PrintLines(std::ostream& out, std::string_view text) {
  if (text.empty()) return;
  for (size_t start = 0;;) {
    const size_t br = text.find("\r\n", start);
    out << text.substr(start, br == std::string_view::npos ? br : br - start) << '\n';
    if (br == std::string_view::npos) return;
    start = br + 2;
  }
}

// One view under the window's group title and, for the dumps, the column heading.
void PrintView(std::ostream& out, std::string_view title, std::string_view heading,
               const std::string& text) {
  out << title << '\n';
  if (!heading.empty()) out << heading << '\n';
  PrintLines(out, text);
}

int Dump(CliContext& context, const DumpOptions& options) {
  const std::optional<int32_t> device = context.FindDevice(options.device);
  if (!device) return context.ExitCodeOfMissingDevice();
  MemoryImage image = context.BlankImageFor(*device);
  const int status = LoadHexFile(context, options.hexPath, image);
  if (status == CliExit::kFileFailed) return status;

  std::ostream& out = context.Out();
  const CliTexts& titles = CliText();
  PrintView(out, titles.dumpProgram, kProgramViewHeading, BuildProgramView(image));
  out << '\n';
  PrintView(out, titles.dumpData, kDataViewHeading, BuildDataView(image));
  out << '\n';
  PrintView(out, titles.dumpUserId, kUserIdViewHeading, BuildUserIdView(image));
  out << '\n';
  PrintView(out, titles.dumpConfig, "", BuildConfigDisplay(image));
  return status;
}

}  // namespace

void AddDumpCommand(CliCommands& commands) {
  const CliHelpTexts& help = CliHelpText();
  auto options = std::make_shared<DumpOptions>();
  CLI::App* command = commands.Add("dump", std::string(help.dump), [options](CliContext& context) {
    return Dump(context, *options);
  });
  command->add_option("file", options->hexPath, std::string(help.dumpFile))->required();
  command->add_option("--device", options->device, std::string(help.deviceNamed))->required();
}
