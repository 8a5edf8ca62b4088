#include "cli/ConvertCommand.h"

#include <memory>
#include <string>

#include "cli/HexLoading.h"
#include "file/Utf8Path.h"
#include "image/DumpViews.h"
#include "image/HexFile.h"

namespace {

struct ConvertOptions {
  std::string inPath;
  std::string outPath;
  std::string device;
};

// The window saves what its views show: the views are rebuilt after the open and taken back
// before the save, which limits program and user-ID words to 14 bits.
void TakeBackViews(MemoryImage& image) {
  TakeBackProgramView(BuildProgramView(image), image);
  TakeBackDataView(BuildDataView(image), image);
  TakeBackUserIdView(BuildUserIdView(image), image);
}

int Convert(CliContext& context, const ConvertOptions& options) {
  const std::optional<int32_t> device = context.FindDevice(options.device);
  if (!device) return context.ExitCodeOfMissingDevice();
  MemoryImage image = context.BlankImageFor(*device);
  if (options.outPath == kStandardStream) context.PutDataOnOutput();
  const int status = LoadHexFile(context, options.inPath, image);
  if (status == CliExit::kFileFailed) return status;

  TakeBackViews(image);
  if (!SaveHexFile(context, options.outPath, image, "the file is as it was"))
    return CliExit::kFileFailed;
  return status;
}

}  // namespace

void AddConvertCommand(CliCommands& commands) {
  auto options = std::make_shared<ConvertOptions>();
  CLI::App* command = commands.Add(
      "convert",
      "Load a HEX file into a blank image of the device and save it as the window saves: every "
      "area of the device, upper-case digits, CR LF",
      [options](CliContext& context) { return Convert(context, *options); });
  command->add_option("in", options->inPath, "Intel HEX file to load")->required();
  command->add_option("out", options->outPath, "Intel HEX file to write (replaced whole)")
      ->required();
  command->add_option("--device", options->device, "device name of tesvo.ini, e.g. 16F877A")
      ->required();
}
